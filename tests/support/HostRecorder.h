#pragma once
// Stands in for the host in C++ tests: installed as the host seam while it lives, it records
// every call the engine makes and answers with set results. A method or class can be declared
// missing, as on a host that lacks it.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/jni/HostCalls.h"

namespace mokt::test {

// What a host method answers when nothing is set: zero, false or nothing, by the result type of
// its JNI signature.
inline HostValue neutralAnswer(std::string_view signature) {
    const std::string_view result = signature.substr(signature.find(')') + 1);
    if (result == "I") {
        return HostValue(int32_t(0));
    }
    if (result == "F") {
        return HostValue(0.0f);
    }
    if (result == "Z") {
        return HostValue(false);
    }
    return HostValue(nullptr);
}

class HostRecorder : public HostCalls {
public:
    struct Call {
        std::string classPath, name, signature, accessor;
        std::vector<HostValue> args;
    };

    HostRecorder() { setHostCalls(this); }
    ~HostRecorder() override { setHostCalls(nullptr); }
    HostRecorder(const HostRecorder&) = delete;
    HostRecorder& operator=(const HostRecorder&) = delete;

    // What a method (by name) answers from now on; otherwise the neutral value of its
    // signature's result.
    void answer(const std::string& name, HostValue value) { answers_[name] = std::move(value); }
    // The host lacks the method (by name) or the whole class (by path).
    void lack(const std::string& nameOrClassPath) { missing_.insert(nameOrClassPath); }

    std::optional<HostValue> call(const HostMethod& method,
                                  std::initializer_list<HostValue> args) override {
        if (!has(method)) {
            return std::nullopt;
        }
        calls.push_back({std::string(method.classPath), std::string(method.name),
                         std::string(method.signature), std::string(method.accessor),
                         std::vector<HostValue>(args)});
        if (auto found = answers_.find(std::string(method.name)); found != answers_.end()) {
            return found->second;
        }
        return neutralAnswer(method.signature);
    }

    bool has(const HostMethod& method) override {
        return !missing_.count(std::string(method.name)) &&
               !missing_.count(std::string(method.classPath));
    }

    // Each call as "name arg arg", as the host's trace shows them; null texts as "null".
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const Call& c : calls) {
            std::string line = c.name;
            for (const HostValue& arg : c.args) {
                line += ' ' + text(arg);
            }
            out.push_back(line);
        }
        return out;
    }

    static std::string text(const HostValue& value) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            return *s;
        }
        if (const auto* b = std::get_if<bool>(&value)) {
            return *b ? "true" : "false";
        }
        if (const auto* i = std::get_if<int32_t>(&value)) {
            return std::to_string(*i);
        }
        if (const auto* f = std::get_if<float>(&value)) {
            std::string s = std::to_string(*f);
            s.erase(s.find_last_not_of('0') + 1);
            return s.back() == '.' ? s + '0' : s;
        }
        return "null";
    }

    std::vector<Call> calls;

private:
    std::map<std::string, HostValue> answers_;
    std::set<std::string> missing_;
};

}  // namespace mokt::test
