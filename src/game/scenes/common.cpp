/*
 * Builds the frame that scenes share and returns references to the parts that their builders go on
 * from. Two cameras split the layers between them, and one canvas holds the layers for HUD,
 * boards, popups and guides. Depth on that canvas has two sources: plain layers follow the order
 * in which they are added, while lifted ones get a canvas of their own with an order from `Sheet`.
 * Boards and popups pass through `AddClosed`, which leaves them inactive.
 */
#include "game/scenes/common.h"

#include "engine/input/world_raycaster.h"
#include "game/foundation/ads/house_video.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/curtain.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/effects/popup_rewarded.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/pooling.h"
#include "game/foundation/popups/common_popups.h"
#include "game/foundation/popups/game_layout.h"
#include "game/foundation/popups/save_problem_notice.h"
#include "game/foundation/widgets/cameras.h"
#include "game/foundation/widgets/tutorial_focus.h"

namespace hk {
namespace {

/// What is lifted over the rest of the canvas, and over whatever a tutorial lifts; from back to front.
enum class Sheet {
    // Counting starts at the first order that tutorials leave free, and each later name is one
    // higher. If that were 50, `flights` would be 51 and `curtain` 57, so moving a name changes
    // what covers what.
    rewards = UIActivateTutorial::kFirstFreeOrder,
    flights,
    descriptions,
    questions,
    notices,
    busy,
    video,
    curtain
};

// Returns the object it was given, so that it can wrap the call that creates it.
Object& Lift(Object& object, Sheet sheet) {
    object.Add<Canvas>().order = static_cast<int>(sheet);
    return object;
}

// `name` is the object's name in the scene, while `id` is what the camera is registered under.
Camera& AddCamera(Object& scene, std::string name, std::string id, LayerMask layers, int depth) {
    Object& object = scene.AddChild(std::move(name));
    auto& camera = object.Add<Camera>();
    camera.layers = layers;
    camera.depth = depth;
    object.Add<CameraManager>(std::move(id));
    return camera;
}

Object& AddLayer(Object& parent, std::string name) {
    return kit::Box(parent, std::move(name)).Fill();
}

Object& AddClosed(Object& host, std::string name, const Builder& build) {
    Object& screen = AddLayer(host, std::move(name));
    // Switched off before `build` runs, so that whatever is built in starts out under an inactive
    // object.
    screen.SetActive(false);
    build(screen);
    return screen;
}

void AddCommonPopups(const Common& common) {
    Lift(common.AddPopup("PopupRewarded", BuildPopupRewarded), Sheet::rewards);
    Lift(common.AddPopup("Description", BuildDescription), Sheet::descriptions);
    Lift(common.AddPopup("PopupDescription", BuildPopupDescription), Sheet::descriptions);
    Lift(common.AddPopup("PopupConfirm", BuildPopupConfirm), Sheet::questions);
    Lift(common.AddPopup("PopupNotice", BuildPopupNotice), Sheet::notices);
    Lift(common.AddPopup("HouseVideo", BuildHouseVideo), Sheet::video);
    // Sits on the popup layer itself, which is not closed, and so does not wait for a popup to
    // open.
    common.popups.Add<SaveProblemNotice>();
}

}  // namespace

Object& Common::AddBoard(std::string name, const Builder& build) const {
    return AddClosed(boards, std::move(name), build);
}

Object& Common::AddPopup(std::string name, const Builder& build) const {
    return AddClosed(popups, std::move(name), build);
}

Common BuildCommon(Object& scene) {
    scene.AddChild("Pools").Add<PoolingManager>();
    Camera& mainCamera = AddCamera(scene, "MainCamera", "main", ~MaskOf(kUiLayer), 0);
    mainCamera.object().Add<WorldRaycaster>();
    // Sees exactly the layer that the main camera leaves out, so neither draws the other's
    // objects; its greater depth puts the interface on top.
    Camera& uiCamera = AddCamera(scene, "UICamera", "ui", MaskOf(kUiLayer), 1);
    Object& canvas = AddScreenCanvas(scene, "Canvas", uiCamera).object();

    // Made before the four layers, because `Common` needs a reference to its manager. As the first
    // child it would lie behind them, but its sheet lifts it above.
    Object& effects = Lift(AddLayer(canvas, "Effects"), Sheet::flights);
    BuildEffectManager(effects);
    // Braced initialisers run in the order written, so these lines also add the layers from back
    // to front. Swapping two would change which covers the other.
    const Common common{.mainCamera = mainCamera,
                        .uiCamera = uiCamera,
                        .effects = effects.Require<EffectManager>(),
                        .hud = AddLayer(canvas, "Hud"),
                        .boards = AddLayer(canvas, "Boards"),
                        .popups = AddLayer(canvas, "Popups"),
                        .guides = AddLayer(canvas, "Guides")};
    common.boards.Add<Board_UIs>();
    common.popups.Add<Popup_UIs>();
    AddCommonPopups(common);
    BuildGameLayout(Lift(AddLayer(canvas, "GameLayout"), Sheet::busy));
    BuildCurtain(Lift(AddLayer(canvas, "Loading"), Sheet::curtain));
    return common;
}

}  // namespace hk
