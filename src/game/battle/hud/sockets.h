#pragma once

#include "game/foundation/kit/kit.h"

/// The round gold-rimmed holders of the command bar, and the marks that go on them. Each mark is a child that
/// covers its socket.
namespace hk::Sockets {

/// `art` is a part of the sheet "ui/command_bar"; `size` is that of the touch target.
kit::Widget<RectTransform> Add(Object& parent, std::string name, float size, std::string_view art = "socket");
/// The picture in the socket's well.
kit::Widget<Image> AddFace(Object& socket, float share = 0.77f);
/// A ring just inside the rim, which fills clockwise.
kit::Widget<Image> AddGauge(Object& socket, Color color);
/// A hidden ring that pulses around the rim while it is shown.
Object& AddHalo(Object& socket, Color color);
/// A hidden halo that clicks as it appears, for a selected drag source.
Object& AddSelection(Object& socket);
/// A hidden ring that bursts outwards whenever it is shown, and then hides again.
Object& AddFlash(Object& socket);

}  // namespace hk::Sockets
