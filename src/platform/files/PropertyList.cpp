#include "platform/files/PropertyList.h"

#include <cctype>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace mokt {
namespace {

// Nesting deeper than this is no property list of ours, and would exhaust the stack.
constexpr int kMaxDepth = 64;

// The whole text, blanks around it aside, must be the number.
template <class T>
bool parseWhole(std::string_view text, T& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool parseNode(const pugi::xml_node& node, Value& out, int depth, std::string& reason) {
    if (depth > kMaxDepth) {
        reason = "nested too deeply";
        return false;
    }
    const std::string_view name = node.name();
    if (name == "dict") {
        ValueMap map;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(child.name()) != "key") {
                reason = std::string("expected <key> in <dict>, found <") + child.name() + ">";
                return false;
            }
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) {
                valueNode = valueNode.next_sibling();
            }
            if (!valueNode) {
                reason = std::string("key \"") + child.text().get() + "\" has no value";
                return false;
            }
            Value value;
            if (!parseNode(valueNode, value, depth + 1, reason)) {
                return false;
            }
            map[child.text().get()] = std::move(value);
            child = valueNode;
        }
        out = Value(std::move(map));
    } else if (name == "array") {
        ValueArray array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            Value value;
            if (!parseNode(child, value, depth + 1, reason)) {
                return false;
            }
            array.push_back(std::move(value));
        }
        out = Value(std::move(array));
    } else if (name == "string" || name == "date" || name == "data") {
        out = Value(std::string(node.text().get()));
    } else if (name == "integer") {
        const std::string_view text = node.text().get();
        int64_t value = 0;
        if (!parseWhole(text, value)) {
            reason = "bad integer \"" + std::string(text) + "\"";
            return false;
        }
        out = Value(value);
    } else if (name == "real") {
        const std::string_view text = node.text().get();
        double value = 0;
        if (!parseWhole(text, value)) {
            reason = "bad real \"" + std::string(text) + "\"";
            return false;
        }
        out = Value(value);
    } else if (name == "true" || name == "false") {
        out = Value(name == "true");
    } else {
        reason = "unknown element <" + std::string(name) + ">";
        return false;
    }
    return true;
}

void formatNode(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
        parent.append_child("string");
        break;
    case Value::Type::Bool:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Integer:
        parent.append_child("integer").text().set(value.asString().c_str());
        break;
    case Value::Type::Real:
        parent.append_child("real").text().set(value.asString().c_str());
        break;
    case Value::Type::String:
        parent.append_child("string").text().set(value.asString().c_str());
        break;
    case Value::Type::Array: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asArray()) {
            formatNode(array, item);
        }
        break;
    }
    case Value::Type::Map: {
        pugi::xml_node dict = parent.append_child("dict");
        for (const auto& [key, item] : value.asMap()) {
            dict.append_child("key").text().set(key.c_str());
            formatNode(dict, item);
        }
        break;
    }
    }
}

}  // namespace

std::optional<Value> parsePropertyList(std::string_view xml, std::string* reason) {
    std::string why;
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    std::optional<Value> result;
    if (!parsed) {
        why = std::string("not XML: ") + parsed.description() + " at byte " +
              std::to_string(parsed.offset);
    } else {
        pugi::xml_node root = document.child("plist");
        if (!root) {
            root = document;
        }
        pugi::xml_node first = root.first_child();
        while (first && first.type() != pugi::node_element) {
            first = first.next_sibling();
        }
        Value value;
        if (!first) {
            why = "no value";
        } else if (parseNode(first, value, 0, why)) {
            result = std::move(value);
        }
    }
    if (!result && reason) {
        *reason = why;
    }
    return result;
}

std::string formatPropertyList(const Value& value) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    formatNode(plist, value);
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default | pugi::format_no_declaration);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

Value readPropertyList(const std::string& file) {
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathFor(file);
    if (path.empty()) {
        log("error: property list %s: not found", file.c_str());
        return {};
    }
    std::optional<std::string> text = files.readFile(path);
    if (!text) {
        log("error: property list %s: cannot be read", file.c_str());
        return {};
    }
    std::string reason;
    std::optional<Value> value = parsePropertyList(*text, &reason);
    if (!value) {
        log("error: property list %s: %s", file.c_str(), reason.c_str());
        return {};
    }
    return std::move(*value);
}

bool writePropertyList(const std::string& path, const Value& value) {
    return FileUtils::shared().writeFileAtomically(path, formatPropertyList(value));
}

}  // namespace mokt
