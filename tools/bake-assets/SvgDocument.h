#pragma once

#include "tools/bake-assets/SourceFolder.h"

#include <glm/vec2.hpp>
#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

/// A view of one element of an `SvgDocument`.
class SvgElement {
public:
    explicit SvgElement(xmlNode* node) : _node(node) {}

    std::optional<std::string> Text(const char* attribute) const;
    std::optional<float> Number(const char* attribute) const;
    std::optional<glm::vec2> Point(const char* attribute) const;

    /// Nothing if the attribute is absent; throws unless it holds `count` numbers.
    std::vector<float> Numbers(const char* attribute, size_t count) const;

    std::vector<SvgElement> Children() const;

private:
    xmlNode* _node;
};

/// An SVG file, with a copy inside it of every other file that it uses.
class SvgDocument {
public:
    SvgDocument(SourceFolder& sources, const std::filesystem::path& file);

    SvgElement Root() const { return SvgElement(xmlDocGetRootElement(_document.get())); }
    std::string Text() const;

private:
    SvgDocument(SourceFolder& sources, const std::filesystem::path& file, int depth);

    void Adopt(SvgDocument other, const std::string& id);

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> _document;
};

} // namespace vexa
