/*
 * Loads an SVG and folds the files it refers to into the same XML tree, so that a renderer needs
 * just one text. The constructor first turns each outside reference into a local one and notes the
 * file behind it, then loads each noted file the same way and hands it to Adopt. Adopt prefixes
 * the ids of the loaded file and copies its elements into the host's definitions. All reading goes
 * through SourceFolder, so nested files are recorded as dependencies too. SvgElement is a bare
 * pointer into the tree and must not outlive its document.
 */
#include "tools/bake-assets/SvgDocument.h"

#include <libxml/parser.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace vexa {
namespace {

// The file asked for has depth 0, so eight levels of use below it still load. No list of open
// files is kept: a file that uses itself is caught when the depth reaches 9.
constexpr int DeepestUse = 8;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes a node or an attribute, as both have a name. The view points into the tree and is valid
// only as long as the item is.
std::string_view NameOf(const auto* item) {
    return reinterpret_cast<const char*>(item->name);
}

// Takes ownership of a string that libxml2 allocated and frees it with the library's own function.
// Null becomes an empty text.
std::string TakeText(xmlChar* text) {
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

std::string ValueOf(const xmlAttr* attribute) {
    return TakeText(xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

/// Replaces every attribute at and below `node` with what `rewrite(name, value)` makes of it.
void RewriteAttributes(xmlNode* node, const auto& rewrite) {
    for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        const std::string value = rewrite(NameOf(attribute), ValueOf(attribute));
        // Setting an attribute that exists changes its value in place, so the walk along the list
        // can go on.
        xmlSetNsProp(node, attribute->ns, attribute->name, Xml(value.c_str()));
    }
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        RewriteAttributes(child, rewrite);
    }
}

/// Replaces the target of every `href` and `url()` with what `rewrite(target)` makes of it.
void RewriteReferences(xmlNode* root, const auto& rewrite) {
    RewriteAttributes(root, [&](std::string_view name, std::string value) -> std::string {
        // The name comes without its namespace prefix, so xlink:href is matched as well.
        if (name == "href") return rewrite(value);

        constexpr std::string_view Opening = "url(";
        // The search goes on from the start of the new target, so a value with several url()
        // parts, such as a style, has each of them rewritten.
        for (size_t at = value.find(Opening); at != std::string::npos; at = value.find(Opening, at)) {
            at += Opening.size();
            const size_t length = value.find(')', at) - at;
            value.replace(at, length, rewrite(value.substr(at, length)));
        }
        return value;
    });
}

/// Keeps the ids of a copied file apart from those of its host.
void PrefixIds(xmlNode* root, const std::string& prefix) {
    RewriteAttributes(root,
                      [&](std::string_view name, std::string value) { return name == "id" ? prefix + value : value; });
    // The prefix goes in after the '#', so "#brim" becomes "#used0-brim". This relies on the
    // constructor having made every reference local before Adopt runs.
    RewriteReferences(root, [&](std::string target) { return target.insert(1, prefix); });
}

/// A used element inherits from its user, so what the root of its file would pass down is written on it instead.
void PassStyleDown(const xmlNode* root, xmlNode* child) {
    for (const xmlAttr* attribute = root->properties; attribute; attribute = attribute->next) {
        const std::string_view name = NameOf(attribute);
        const bool isStyle = name.starts_with("stroke") || name.starts_with("fill") || name.starts_with("font") ||
                             name == "paint-order" || name == "color";
        // What the child sets itself wins, just as it would over an inherited value.
        if (isStyle && !xmlHasProp(child, attribute->name)) {
            xmlSetProp(child, attribute->name, Xml(ValueOf(attribute).c_str()));
        }
    }
}

} // namespace

std::optional<std::string> SvgElement::Text(const char* attribute) const {
    xmlChar* value = xmlGetProp(_node, Xml(attribute));
    if (!value) return std::nullopt;
    return TakeText(value);
}

std::optional<float> SvgElement::Number(const char* attribute) const {
    const std::vector<float> numbers = Numbers(attribute, 1);
    if (numbers.empty()) return std::nullopt;
    return numbers[0];
}

std::optional<glm::vec2> SvgElement::Point(const char* attribute) const {
    const std::vector<float> numbers = Numbers(attribute, 2);
    // Numbers returns either nothing or exactly two values, so the second index is valid here.
    if (numbers.empty()) return std::nullopt;
    return glm::vec2(numbers[0], numbers[1]);
}

std::vector<float> SvgElement::Numbers(const char* attribute, size_t count) const {
    std::optional<std::string> text = Text(attribute);
    if (!text) return {};

    // SVG lets commas or spaces part the numbers: "0,0 64,48" reads as four. Reading stops at the
    // first text that is not a number, and the count check then decides whether enough was found.
    std::ranges::replace(*text, ',', ' ');
    std::istringstream stream(*text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    if (numbers.size() != count) {
        throw std::runtime_error(std::string(attribute) + " must hold " + std::to_string(count) + " number(s)");
    }
    return numbers;
}

std::vector<SvgElement> SvgElement::Children() const {
    std::vector<SvgElement> children;
    for (xmlNode* child = xmlFirstElementChild(_node); child; child = xmlNextElementSibling(child)) {
        children.emplace_back(child);
    }
    return children;
}

SvgDocument::SvgDocument(SourceFolder& sources, const std::filesystem::path& file) : SvgDocument(sources, file, 0) {}

// The renderer can open other files itself, but would look for their clips and gradients in the file that uses them.
SvgDocument::SvgDocument(SourceFolder& sources, const std::filesystem::path& file, int depth)
    : _document(nullptr, xmlFreeDoc) {
    if (depth > DeepestUse) throw std::runtime_error(file.string() + " uses itself");

    const std::string text = sources.ReadText(file);
    // The file name serves as the base URL and in parser messages, and XML_PARSE_NONET keeps the
    // parser from fetching anything over the network.
    _document.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), file.c_str(), nullptr, XML_PARSE_NONET));
    if (!_document) throw std::runtime_error(file.string() + " is not well-formed");

    std::map<std::filesystem::path, std::string> idOfFile;
    RewriteReferences(xmlDocGetRootElement(_document.get()), [&](std::string target) {
        if (target.starts_with('#')) return target;

        const size_t mark = target.find('#');
        std::filesystem::path used = target.substr(0, mark);
        // A bare name or one that starts with ".." is relative to the file that uses it. Other
        // paths are left alone, and ReadText resolves them from the source folder.
        if (!used.has_parent_path() || target.starts_with("..")) used = (file.parent_path() / used).lexically_normal();

        // The number is taken before the insertion, so the first file becomes "used0", and a file
        // met again keeps its id. In ui/cat.svg, "hat.svg#brim" turns into "#used0-brim" for
        // ui/hat.svg, and plain "hat.svg" into "#used0", the group that holds the whole file.
        const std::string& id = idOfFile.try_emplace(used, "used" + std::to_string(idOfFile.size())).first->second;
        return '#' + id + (mark == std::string::npos ? "" : '-' + target.substr(mark + 1));
    });
    // Adopting waits until the walk over the references is over, because it adds elements to the
    // tree that is being walked.
    for (const auto& [used, id] : idOfFile) Adopt(SvgDocument(sources, used, depth + 1), id);
}

void SvgDocument::Adopt(SvgDocument other, const std::string& id) {
    xmlNode* source = xmlDocGetRootElement(other._document.get());
    // Ids that the other file took from its own uses get the prefix as well, so nested copies end
    // up as "used0-used0-brim" and cannot meet the host's "used0-brim".
    PrefixIds(source, id + '-');

    xmlNode* root = xmlDocGetRootElement(_document.get());
    xmlNode* definitions = xmlNewChild(root, root->ns, Xml("defs"), nullptr);
    xmlNode* whole = xmlNewChild(definitions, root->ns, Xml("g"), nullptr);
    xmlSetProp(whole, Xml("id"), Xml(id.c_str()));

    for (xmlNode* child = xmlFirstElementChild(source); child; child = xmlNextElementSibling(child)) {
        PassStyleDown(source, child);
        // An element with an alpha of 0 goes beside the group, not into it: it can still be used
        // by its id but does not show when the whole file is used. A missing attribute does not
        // compare equal to 0.
        const bool isHidden = SvgElement(child).Number("data-alpha") == 0.0f;
        // The copy is deep and belongs to this document, so the other one can be freed when Adopt
        // returns.
        xmlAddChild(isHidden ? definitions : whole, xmlDocCopyNode(child, _document.get(), 1));
    }
}

std::string SvgDocument::Text() const {
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(_document.get(), &text, &length);
    return TakeText(text);
}

} // namespace vexa
