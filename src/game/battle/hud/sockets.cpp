/*
 * Assembles round holders from parts of one picture sheet. Each part is a child of its socket,
 * sized from the socket's own size, so a socket must have its size before any part is added. The
 * halo, the selection and the flash are the same ring picture: one pulses, one also clicks, and
 * one bursts and hides itself.
 */
#include "game/battle/hud/sockets.h"

#include "engine/animation/animator.h"
#include "game/foundation/audio/sound_components.h"

namespace hk::Sockets {
namespace {

/// The sheet's round parts share one box, which leaves room for a shadow and a halo around the rim.
constexpr float kArtPerSocket = 180.0f / 158;

kit::Widget<Image> AddPart(Object& socket, std::string_view part) {
    // The art has to be larger than the touch target for its rim to meet the target's edge: a
    // socket of 150 gets parts of 150 * 180 / 158, about 171.
    const Vec2 size = RectTransform::Of(socket).size() * kArtPerSocket;
    return kit::Picture(socket, std::string("ui/command_bar/").append(part), size).Named(std::string(part));
}

}  // namespace

kit::Widget<RectTransform> Add(Object& parent, std::string name, float size, std::string_view art) {
    auto socket = kit::Box(parent, std::move(name), Vec2{size});
    AddPart(socket, art);
    return socket;
}

kit::Widget<Image> AddFace(Object& socket, float share) {
    return kit::Picture(socket, "", RectTransform::Of(socket).size() * share).Named("Face");
}

kit::Widget<Image> AddGauge(Object& socket, Color color) {
    auto gauge = AddPart(socket, "health").Tint(color);
    gauge->fill = Image::Fill::Clockwise;
    // Starts empty; the owner moves this between 0 and 1.
    gauge->fillAmount = 0;
    return gauge;
}

Object& AddHalo(Object& socket, Color color) {
    auto halo = AddPart(socket, "halo").Tint(color).Hidden();
    halo.Add<kit::Pulse>(0.07f, 0.7f);
    return halo;
}

Object& AddSelection(Object& socket) {
    Object& halo = AddHalo(socket, kit::kSky);
    halo.Add<Sounder>("click_ui");
    return halo;
}

Object& AddFlash(Object& socket) {
    constexpr float kSeconds = 0.45f;
    auto ring = AddPart(socket, "halo").Tint(kit::kCream).Hidden();
    auto& anim = ring.Add<Animator>();
    anim.realTime = true;
    anim.AddState("flash", kSeconds)
        .Scale(ring, {{0, 0.8f}, {kSeconds, 1.5f}})
        .Value(ring->color.a, {{0, 1}, {kSeconds, 0}})
        .Event(kSeconds, [ring] { ring.Hidden(); });
    return ring;
}

}  // namespace hk::Sockets
