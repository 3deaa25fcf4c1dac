#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

namespace hk::bake {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;

std::string Attribute(const xmlNode& node, const char* name) {
    xmlChar* value = xmlGetProp(&node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

std::vector<double> Numbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

/// Empty when the attribute is absent.
std::vector<double> FourNumbers(const xmlNode& node, const char* name) {
    const std::string text = Attribute(node, name);
    std::vector<double> numbers = Numbers(text);
    if (!text.empty() && numbers.size() != 4)
        throw std::runtime_error(std::string(name) + " needs four numbers");
    return numbers;
}

double ScaleOf(const xmlNode& node, double fallback) {
    const std::vector<double> scale = Numbers(Attribute(node, "data-scale"));
    if (!scale.empty() && scale[0] <= 0) throw std::runtime_error("data-scale must be above 0");
    return scale.empty() ? fallback : scale[0];
}

std::array<double, 2> PivotOf(const xmlNode& group) {
    constexpr std::string_view kTranslate = "translate(";
    const std::string transform = Attribute(group, "transform");
    if (transform.empty()) return {0, 0};
    if (!transform.starts_with(kTranslate))
        throw std::runtime_error("a sprite's transform must begin with translate");
    std::vector<double> offset = Numbers(transform.substr(kTranslate.size()));
    offset.resize(2);
    return {offset[0], offset[1]};
}

Picture Unpremultiplied(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (Pixel& pixel : picture.pixels) {
        const std::uint32_t value = *argb++;
        const std::uint32_t alpha = value >> 24;
        if (alpha == 0) continue;
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>((((value >> shift) & 0xffU) * 255 + alpha / 2) / alpha);
        };
        pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return picture;
}

class Cutter {
public:
    Cutter(const Sheet& sheet, const xmlNode& root) : sheet_(sheet), root_(root) {
        const std::vector<double> viewBox = FourNumbers(root, "viewBox");
        if (viewBox.empty()) throw std::runtime_error("the viewBox is missing");
        viewport_ = {viewBox[0], viewBox[1], viewBox[2], viewBox[3]};
        GError* error = nullptr;
        handle_.reset(sheet.file.empty()
                          ? rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sheet.svg.data()),
                                                      sheet.svg.size(), &error)
                          : rsvg_handle_new_from_file(sheet.file.c_str(), &error));
        Check(error);
    }

    Cut Whole() const {
        const auto [x, y, width, height] = viewport_;
        return {sheet_.name,
                Render(nullptr, viewport_, ScaleOf(root_, 1)),
                {-width / 2, -height / 2, width, height},
                FourNumbers(root_, "data-slice")};
    }

    Cut Part(const xmlNode& group) const {
        const std::string id = Attribute(group, "id");
        const std::string selector = "#" + id;
        const double scale = ScaleOf(group, ScaleOf(root_, 1));
        const auto [pivotX, pivotY] = PivotOf(group);
        const std::vector<double> given = FourNumbers(group, "data-box");
        RsvgRectangle box = given.empty()
                                ? RoomFor(selector, scale)
                                : RsvgRectangle{pivotX + given[0], pivotY + given[1], given[2], given[3]};
        Picture picture = Render(selector.c_str(), box, scale);
        if (given.empty()) {
            const Area ink = picture.Ink();
            picture = picture.Cropped(ink);
            box = {box.x + ink.x / scale, box.y + ink.y / scale, ink.width / scale, ink.height / scale};
        }
        return {sheet_.name + "/" + id,
                std::move(picture),
                {box.x - pivotX, pivotY - box.y - box.height, box.width, box.height},
                FourNumbers(group, "data-slice")};
    }

private:
    static void Check(GError* error) {
        const Owned<GError, g_error_free> owned(error);
        if (error) throw std::runtime_error(error->message);
    }

    /// A box of whole pixels that holds the element with room to spare for blurs.
    RsvgRectangle RoomFor(const std::string& selector, double scale) const {
        constexpr double kMargin = 24;
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle_.get(), selector.c_str(), &viewport_, &ink, nullptr,
                                           &error);
        Check(error);
        const auto side = [scale](double length) {
            return std::ceil((length + 2 * kMargin) * scale) / scale;
        };
        return {std::floor(ink.x - kMargin), std::floor(ink.y - kMargin), side(ink.width), side(ink.height)};
    }

    Picture Render(const char* selector, const RsvgRectangle& box, double scale) const {
        const int width = std::max(1, static_cast<int>(std::lround(box.width * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(box.height * scale)));
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        cairo_scale(cairo.get(), width / box.width, height / box.height);
        cairo_translate(cairo.get(), -box.x, -box.y);
        GError* error = nullptr;
        rsvg_handle_render_layer(handle_.get(), cairo.get(), selector, &viewport_, &error);
        Check(error);
        Picture picture = Unpremultiplied(surface.get());
        picture.Bleed();
        return picture;
    }

    const Sheet& sheet_;
    const xmlNode& root_;
    RsvgRectangle viewport_{};
    Owned<RsvgHandle, g_object_unref> handle_;
};

}  // namespace

std::vector<Cut> CutSheet(const Sheet& sheet) {
    std::string where = sheet.name + ".svg";
    try {
        const Owned<xmlDoc, xmlFreeDoc> document(xmlReadMemory(
            sheet.svg.data(), static_cast<int>(sheet.svg.size()), where.c_str(), nullptr, XML_PARSE_NONET));
        if (!document) throw std::runtime_error("is not well-formed");
        const xmlNode& root = *xmlDocGetRootElement(document.get());
        const Cutter cutter(sheet, root);
        std::vector<Cut> cuts;
        for (const xmlNode* node = root.children; node; node = node->next) {
            const bool isGroup = node->type == XML_ELEMENT_NODE &&
                                 std::string_view(reinterpret_cast<const char*>(node->name)) == "g";
            if (!isGroup || Attribute(*node, "id").empty()) continue;
            where = sheet.name + ".svg: " + Attribute(*node, "id");
            cuts.push_back(cutter.Part(*node));
        }
        if (cuts.empty()) cuts.push_back(cutter.Whole());
        return cuts;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
}

}  // namespace hk::bake
