/*
 * Input is read twice: a first pass builds nothing and checks syntax, nesting depth and text
 * encoding, then the library's normal parse builds the tree. The second pass runs only when the
 * first succeeds, so a returned value never nests deeper than kMaxDepth. The JSON and MessagePack
 * entry points share one template and differ only in the format and the parse call they hand it. A
 * refusal and a thrown exception end alike, as a log line and an empty optional.
 */
#include "engine/core/DataDecoder.h"

#include <exception>

#include "platform/LogSink.h"
#include "platform/Utf8.h"

namespace DataDecoder {
namespace {

using json = nlohmann::json;

// Walks the input once without building anything and stops at the first
// syntax error or at a nesting deeper than kMaxDepth.
class DepthCheck final : public json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t& s) override { return text(s); }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t& s) override { return text(s); }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // Keeps the parser's message for decode's log line; returning false ends the walk and
        // makes sax_parse return false.
        error = ex.what();
        return false;
    }

    std::string error;
    bool tooDeep = false;

private:
    // MessagePack carries texts as raw bytes; one that is not UTF-8 would
    // make every later dump of the value throw, so the document is refused.
    bool text(const string_t& s) {
        if (!platform::utf8::isValid(s)) {
            error = "a text is not valid UTF-8";
            return false;
        }
        return true;
    }
    bool enter() {
        // Counts before comparing, so the outermost container is level 1: 256 nested arrays pass,
        // and the opening of the 257th stops the walk.
        if (++depth_ > kMaxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    }
    bool leave() {
        // An end event follows only a start that was accepted, so this unsigned counter cannot
        // drop below zero.
        --depth_;
        return true;
    }
    std::size_t depth_ = 0;
};

void logRejected(const std::string& what, const char* format, const std::string& why) {
    platform::logLine("DataDecoder: " + what + " is not valid " + format + ": " + why);
}

template <class Decode>
std::optional<json> decode(const std::string& data, const std::string& what, const char* format,
                           json::input_format_t inputFormat, Decode&& full) {
    try {
        // A new checker for each call, so the depth starts at 0 and no earlier error remains.
        DepthCheck check;
        bool ok = json::sax_parse(data, &check, inputFormat);
        if (!ok) {
            logRejected(
                what, format,
                check.tooDeep ? "nested deeper than " + std::to_string(kMaxDepth) : check.error);
            return std::nullopt;
        }
        return full(data);
    } catch (const std::exception& e) {
        logRejected(what, format, e.what());
    }
    return std::nullopt;
}

}  // namespace

std::optional<json> decodeJson(const std::string& text, const std::string& what) {
    return decode(text, what, "JSON", json::input_format_t::json,
                  [](const std::string& t) { return json::parse(t); });
}

std::optional<json> decodeMsgpack(const std::string& bytes, const std::string& what) {
    return decode(bytes, what, "MessagePack", json::input_format_t::msgpack,
                  [](const std::string& b) { return json::from_msgpack(b); });
}

}  // namespace DataDecoder
