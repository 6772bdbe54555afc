#pragma once
// A fake Java side for the online tests: it answers the engine's own file
// calls as a device does and records every other call.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/bridge/AndroidBridge.h"
#include "support/DeviceFiles.h"

namespace onlinetest {

// Records every call of the Java side; a method with an answer succeeds with
// it, any other succeeds with no result unless `failUnanswered`.
class RecordingBridge : public platform::AndroidBridge {
public:
    struct Call {
        std::string classPath, method;
        platform::BridgeArgs args;
        std::string signature;
    };
    platform::BridgeResult callStaticMethod(const std::string& classPath, const std::string& method,
                                            const platform::BridgeArgs& args,
                                            const std::string& signature) override {
        // The engine's own file calls are answered as a device does.
        if (auto files = support::deviceFileCall(method, args)) {
            return *files;
        }
        calls.push_back({classPath, method, args, signature});
        auto it = answers.find(method);
        if (it != answers.end()) {
            return {true, it->second};
        }
        return {!failUnanswered, nullptr};
    }
    // The calls made to one class, or to one method.
    std::vector<Call> to(const std::string& classOrMethod) const {
        std::vector<Call> out;
        for (const auto& c : calls) {
            if (c.classPath == classOrMethod || c.method == classOrMethod) {
                out.push_back(c);
            }
        }
        return out;
    }
    // The methods called, in order: all of them, or those of one class.
    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const auto& c : calls) {
            names.push_back(c.method);
        }
        return names;
    }
    std::vector<std::string> methods(const std::string& classPath) const {
        std::vector<std::string> names;
        for (const auto& c : to(classPath)) {
            names.push_back(c.method);
        }
        return names;
    }

    std::vector<Call> calls;
    std::map<std::string, nlohmann::json> answers;
    bool failUnanswered = false;
};

}  // namespace onlinetest
