/*
 * Turns XML property lists into Value trees and back. Parsing loads the text with pugixml and
 * walks the elements recursively; the first bad one ends the walk, and its reason passes up to
 * parsePropertyList, whose caller decides whether to log it. Writing builds the whole text in one
 * string and hands it to FileUtils. The two directions are not exact mirrors: a null is written as
 * an empty string, and date and data elements come back as strings.
 */
#include "platform/files/PropertyList.h"

#include <cctype>
#include <charconv>
#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/text/Utf8.h"

namespace mokt {
namespace {

// Nesting deeper than this is no property list of ours, and would exhaust the stack.
constexpr int kMaxDepth = 64;

// The whole text, blanks around it aside, must be the number.
template <class T>
bool parseWhole(std::string_view text, T& value) {
    // from_chars skips no blanks itself. The cast is needed because isspace is undefined for
    // negative char values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus sign but refuses a plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must end at the end of the text: "12abc" stops after 12 and fails. Empty text and
    // numbers out of T's range fail through ec.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Sets `out` only when the whole subtree has parsed; on failure it fills `reason` and each caller
// returns at once. The top value has depth 0, so depth 64 is still accepted and 65 refused.
bool parseNode(const pugi::xml_node& node, Value& out, int depth, std::string& reason) {
    if (depth > kMaxDepth) {
        reason = "nested too deeply";
        return false;
    }
    const std::string_view name = node.name();
    if (name == "dict") {
        ValueMap map;
        // Children come in pairs, a key and then its value. Each round consumes both.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(child.name()) != "key") {
                reason = std::string("expected <key> in <dict>, found <") + child.name() + ">";
                return false;
            }
            pugi::xml_node valueNode = child.next_sibling();
            // Steps over anything between the key and its value that is no element.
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
            // When a key occurs twice, the later value replaces the earlier one.
            map[child.text().get()] = std::move(value);
            // Moves on to the value, so that the loop's own step reaches the next key. Otherwise
            // an integer after key "a" would itself be taken for a key and refused.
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
        // Dates and data keep their text as it stands; nothing is decoded or checked.
        out = Value(std::string(node.text().get()));
    } else if (name == "integer") {
        // The view points into the pugixml document, which outlives this call. An empty element
        // gives "", which parseWhole refuses.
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
        // Unknown elements fail the whole list instead of being skipped, since a skipped one could
        // leave a key without its value.
        reason = "unknown element <" + std::string(name) + ">";
        return false;
    }
    return true;
}

// The characters an XML 1.0 document may hold at all, as text or as a character reference.
bool isXmlChar(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code < 0xD800) ||
           (code >= 0xE000 && code < 0xFFFE) || code >= 0x10000;
}

// Text as XML character data: the markup characters as entities, and a carriage return as a
// character reference, so that it reads back as it was written. Whatever XML 1.0 cannot hold
// (U+0000 and the other control characters, U+FFFE, U+FFFF, bytes that encode no character)
// is dropped: a reader would refuse the whole file, or cut the text there.
void appendEscaped(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const Utf8Char one = readUtf8(text);
        if (!one.valid) {
            // Drops a single byte and decodes again from the next, so a good character right after
            // a broken one is kept.
            text.remove_prefix(1);
            continue;
        }
        switch (one.code) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            if (isXmlChar(one.code)) {
                // Copies the character's original bytes; nothing is encoded anew.
                out += text.substr(0, one.length);
            }
        }
        text.remove_prefix(one.length);
    }
}

// Only the text is escaped, so the name must be a plain element name. Text and tags share one
// line, because added blanks would become part of a string's value.
void appendElement(std::string& out, int depth, std::string_view name, std::string_view text) {
    out.append(size_t(depth), '\t');
    out += '<';
    out += name;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += name;
    out += ">\n";
}

// Recurses through containers, one more tab for each level. A key and its value stand at the same
// depth, as siblings.
void formatNode(std::string& out, const Value& value, int depth) {
    const std::string indent(size_t(depth), '\t');
    switch (value.type()) {
    case Value::Type::Null:
        // Property lists have no null element here, so a null reads back as a string with no text.
        out += indent + "<string></string>\n";
        break;
    case Value::Type::Bool:
        out += indent + (value.asBool() ? "<true/>\n" : "<false/>\n");
        break;
    case Value::Type::Integer:
        appendElement(out, depth, "integer", value.asString());
        break;
    case Value::Type::Real:
        // The element name keeps the type: a real 2.0 has the text "2", yet reads back as a real.
        appendElement(out, depth, "real", value.asString());
        break;
    case Value::Type::String:
        appendElement(out, depth, "string", value.asString());
        break;
    case Value::Type::Array:
        out += indent + "<array>\n";
        for (const Value& item : value.asArray()) {
            formatNode(out, item, depth + 1);
        }
        out += indent + "</array>\n";
        break;
    case Value::Type::Map:
        out += indent + "<dict>\n";
        // The map is sorted by key, so equal maps give the same text whatever order their keys
        // were set in.
        for (const auto& [key, item] : value.asMap()) {
            appendElement(out, depth + 1, "key", key);
            formatNode(out, item, depth + 1);
        }
        out += indent + "</dict>\n";
        break;
    }
}

}  // namespace

// The strings are copied into the Value, so the result may outlive both the XML text and the
// document.
std::optional<Value> parsePropertyList(std::string_view xml, std::string* reason) {
    std::string why;
    pugi::xml_document document;
    // A string of blanks alone is kept; the blanks between elements are skipped below.
    pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    std::optional<Value> result;
    if (!parsed) {
        why = std::string("not XML: ") + parsed.description() + " at byte " +
              std::to_string(parsed.offset);
    } else {
        // The plist wrapper is optional: without it the value is looked for at the top of the
        // document.
        pugi::xml_node root = document.child("plist");
        if (!root) {
            root = document;  // NOLINT(cppcoreguidelines-slicing): the document as a node
        }
        // Takes the first element as the value; further elements beside it are ignored.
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
    // Written only on failure, so after a success the caller's string is as it was.
    if (!result && reason) {
        *reason = why;
    }
    return result;
}

std::string formatPropertyList(const Value& value) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    formatNode(out, value, 0);
    out += "</plist>\n";
    return out;
}

Value readPropertyList(const std::string& file) {
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathFor(file);
    if (path.empty()) {
        log("error: property list %s: not found", file.c_str());
        // The empty braces make a null Value, which callers can index and convert like any other.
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
    // Moves the tree out of the optional; returning *value would copy it.
    return std::move(*value);
}

bool writePropertyList(const std::string& path, const Value& value) {
    // The path is used as given, not looked up through the search paths as in readPropertyList.
    return FileUtils::shared().writeFileAtomically(path, formatPropertyList(value));
}

}  // namespace mokt
