/*
 * Reads XML property lists into JSON values. load fetches the bytes by name and passes them to
 * parse, which finds the top element and lets a Reader walk it recursively. Anything the Reader
 * refuses is thrown as a Failure, caught in parse, logged and turned into nullopt, so callers get
 * a whole value or none.
 */
#include "platform/PropertyList.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/FileUtils.h"
#include "platform/LogSink.h"

namespace platform::plist {

namespace {

using nlohmann::json;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Used for one document only, since its count of values runs on through the whole recursion.
class Reader {
public:
    json value(const pugi::xml_node& node, int depth) {
        // The top element has depth 0 and each container adds one. The limit bounds the recursion,
        // and so the stack a file can use.
        if (depth > kMaxDepth) {
            throw Failure("nested too deeply");
        }
        // Containers count as values too; the keys of a dict do not.
        if (++count_ > kMaxValues) {
            throw Failure("too many values");
        }
        const char* tag = node.name();
        if (std::strcmp(tag, "dict") == 0) {
            return dict(node, depth);
        }
        if (std::strcmp(tag, "array") == 0) {
            json out = json::array();
            for (pugi::xml_node child : node.children()) {
                // Comments and stray text between elements are skipped.
                if (child.type() == pugi::node_element) {
                    out.push_back(value(child, depth + 1));
                }
            }
            return out;
        }
        // All three stay text: data is not decoded and a date is not interpreted. An empty element
        // gives an empty string.
        if (std::strcmp(tag, "string") == 0 || std::strcmp(tag, "data") == 0 ||
            std::strcmp(tag, "date") == 0) {
            return std::string(node.child_value());
        }
        if (std::strcmp(tag, "integer") == 0) {
            return integer(node.child_value());
        }
        if (std::strcmp(tag, "real") == 0) {
            return real(node.child_value());
        }
        if (std::strcmp(tag, "true") == 0) {
            return true;
        }
        if (std::strcmp(tag, "false") == 0) {
            return false;
        }
        // A key element outside a dict ends here too, as only dict handles it.
        throw Failure(std::string("unknown element <") + tag + ">");
    }

private:
    // Keys and values must alternate. A flag records a pending key, not the string's emptiness, so
    // an empty key is accepted like any other.
    json dict(const pugi::xml_node& node, int depth) {
        json out = json::object();
        std::string key;
        bool haveKey = false;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                if (haveKey) {
                    throw Failure("key \"" + key + "\" without a value");
                }
                key = child.child_value();
                haveKey = true;
                continue;
            }
            if (!haveKey) {
                throw Failure("value without a key");
            }
            // A repeated key keeps its last value, as the format's readers do.
            out[key] = value(child, depth + 1);
            haveKey = false;
        }
        // Catches a key that comes last, with no element after it to reveal the gap.
        if (haveKey) {
            throw Failure("key \"" + key + "\" without a value");
        }
        return out;
    }

    static json integer(const char* text) {
        // strtoll sets errno on overflow but never clears it, so an old ERANGE would look like one
        // from this call.
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(text, &end, 10);
        while (end != nullptr && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) {
            ++end;
        }
        // "12" followed by a newline gives 12. "12.5" stops at the point and becomes the real
        // 12.5; a number too large for long long also becomes a real. Empty text goes the same way
        // and is refused there.
        if (end == text || *end != '\0' || errno == ERANGE) {
            // Some writers put a real into <integer>; keep its value.
            return real(text);
        }
        return v;
    }

    static json real(const char* text) {
        char* end = nullptr;
        double v = std::strtod(text, &end);
        // No character was used, so the text does not start with a number.
        if (end == text) {
            throw Failure(std::string("bad number \"") + text + "\"");
        }
        return v;
    }

    size_t count_ = 0;
};

}  // namespace

std::optional<nlohmann::json> parse(const std::string& xml, const std::string& debugName) {
    pugi::xml_document doc;
    // No entity expansion beyond the XML built-ins: pugixml never loads DTDs.
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        platform::logFormat("PropertyList: %s is not valid XML (%s at offset %lld)",
                            debugName.c_str(), result.description(),
                            static_cast<long long>(result.offset));
        return std::nullopt;
    }
    // Without a plist element this is a null node, which has no children, so the test for top
    // below covers that case too.
    pugi::xml_node root = doc.child("plist");
    pugi::xml_node top;
    // Only the first element counts; later ones are ignored.
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element) {
            top = child;
            break;
        }
    }
    if (!top) {
        platform::logFormat("PropertyList: %s holds no property list", debugName.c_str());
        return std::nullopt;
    }
    // Catches every std::exception, so errors thrown by the JSON library or the containers also
    // end as a logged nullopt.
    try {
        Reader reader;
        return reader.value(top, 0);
    } catch (const std::exception& e) {
        platform::logFormat("PropertyList: %s: %s", debugName.c_str(), e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> load(const std::string& name) {
    auto bytes = FileUtils::getInstance().getDataFromDataName(name);
    if (!bytes) {
        platform::logFormat("PropertyList: cannot read %s", name.c_str());
        return std::nullopt;
    }
    return parse(*bytes, name);
}

}  // namespace platform::plist
