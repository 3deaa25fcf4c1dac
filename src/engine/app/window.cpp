#include "engine/app/window.h"

#include <array>
#include <stdexcept>

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/heap_checked.h"
#ifdef HK_HEAP_CHECKED
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/app/atlas_pages.h"
#include "engine/app/sdl.h"
#include "engine/app/sdl_input.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace hk {
namespace {

constexpr SDL_Color kLetterbox{0x1a, 0x18, 0x30, 0xff};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps SDL's video running for as long as it lives.
struct Video {
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifdef __GLIBC__
        // Pictures and atlas pages come and go with every scene, and some are read on other threads. Past
        // this size glibc would keep freed blocks in its heaps once a large one had been freed, and the
        // process would grow battle after battle; this way they go back to the system.
        constexpr int kOwnMappingFrom = 1 << 20;
        mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        // Left to itself, SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
            (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Vec2 PortraitThatFits() {
    constexpr float kShareOfDisplay = 0.9f;
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / Screen::kDesignSize;
    return Screen::kDesignSize * std::min({room.x, room.y, 1.0f});
}

SdlPtr<SDL_Window> OpenWindow(const Window::Options& options) {
    const Vec2 size = options.size.y > 0 ? options.size : PortraitThatFits();
    SdlPtr<SDL_Window> window(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
        RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL));
    if (!window) Fail("cannot open a window");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window.get(), 270, 480);
    if (!options.icon.empty()) {
        const SdlPtr<SDL_Surface> icon(IMG_Load(Assets::PathOf(Sprites::AssetOf(options.icon)).c_str()));
        if (icon) SDL_SetWindowIcon(window.get(), icon.get());
    }
    return window;
}

#ifdef HK_HEAP_CHECKED
/// Keeps every library loaded so far, the graphics driver's among them, in memory until the process ends.
/// The driver keeps some of its memory for as long as it is loaded, and SDL unloads it as the window closes:
/// the leak checker at exit would find that memory unreachable and report it under a library it can no longer
/// name. Kept, its memory is reachable from the driver's own, as in any run, and a leak in it is still named.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* /*data*/) {
            // Only marks what is loaded already; the program has no name, and the kernel's routines no file.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#endif

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window) {
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, 0));
    if (!renderer) Fail("cannot draw in the window");
#ifdef HK_HEAP_CHECKED
    KeepLibrariesLoaded();
#endif
    return renderer;
}

}  // namespace

struct Window::State {
    explicit State(const Options& options)
        : offscreen(options.offscreen),
          video(options.offscreen),
          window(OpenWindow(options)),
          renderer(OpenRenderer(*window)),
          pages(*renderer) {
        Fit();
    }

    /// Gives the game as much of the window as its shape allows.
    void Fit() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        pixels = Vec2(width, height);
        const Rect box = Screen::Letterbox(pixels);
        viewport = {RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.size().x),
                    RoundToInt(box.size().y)};
        // Input comes as fractions of the window.
        toScreen = Screen::FromWindow(box) * Affine::From({0, 0}, 0, pixels);
        Screen::SetSize(box.size());
    }

    void Draw() {
        ClearStalePages();
        DrawWorld(list);
        pages.Retire(list.atlas().TakeRetired());
        pages.Receive(list.atlas().TakeArrivals());
        if (pixelsOfFirstFrame == 0) pixelsOfFirstFrame = list.atlas().pixels();
        SDL_RenderSetViewport(renderer.get(), nullptr);
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawColor(renderer.get(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(renderer.get());
        SDL_RenderSetViewport(renderer.get(), &viewport);
        for (const DrawList::Batch& batch : list.batches()) DrawBatch(batch);
    }

    void DrawBatch(const DrawList::Batch& batch) {
        const float height = Screen::size().y;
        vertices.clear();
        bool translucent = false;
        for (const auto& [position, color, uv] : batch.vertices) {
            vertices.push_back(
                {{position.x, height - position.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
            translucent |= color[3] < 255;
        }
        const std::size_t indexCount = vertices.size() / 4 * 6;
        while (indices.size() < indexCount) {
            const int first = static_cast<int>(indices.size()) / 6 * 4;
            for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        }
        const SDL_Rect clip{RoundToInt(batch.style.clip.min.x), RoundToInt(height - batch.style.clip.max.y),
                            RoundToInt(batch.style.clip.size().x), RoundToInt(batch.style.clip.size().y)};
        if (SDL_RectEmpty(&clip)) return;
        SDL_RenderSetClipRect(renderer.get(), &clip);

        // Grounds and backdrops fill the screen; not blending them matters where there is no graphics card.
        SDL_Texture* texture = pages[batch.style.page].texture.get();
        translucent |= !pages[batch.style.page].opaque;
        SDL_SetTextureBlendMode(texture, batch.style.additive ? SDL_BLENDMODE_ADD
                                         : translucent        ? SDL_BLENDMODE_BLEND
                                                              : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indexCount));
    }

    /// Waits for the driver, which may draw on other threads, to have drawn every frame so far.
    void WaitForTheLastFrame() {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    /// A driver frees a page only once it has drawn the frames that use it, which it may do on other threads,
    /// and holds the pages it last drew from until it draws without them. Pages freed while it holds them
    /// would still be there when the next ones are made: a scene change would hold two scenes' pages at once.
    void LetGoOfFreedPages() {
        const std::array<SDL_Vertex, 3> nothing{};
        SDL_RenderGeometry(renderer.get(), nullptr, nothing.data(), nothing.size(), nullptr, 0);
        SDL_RenderFlush(renderer.get());
        WaitForTheLastFrame();
    }

    /// A scene leaves behind many small blocks among live ones, which the allocator would keep for itself
    /// between them: the next scene's pages would come on top of them, and each scene would hold more.
    static void GiveBackFreedMemory() {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    /// Starts the atlas afresh in a new scene. Within one, keeps only what the last frame drew once pictures
    /// that are no longer drawn have filled its shared page, or have grown it far beyond what a frame needs.
    void ClearStalePages() {
        constexpr float kRoomToGrow = 12e6;
        Atlas& atlas = list.atlas();
        if (scene != &World::Current().scene()) {
            scene = World::Current().scene();
            pixelsOfFirstFrame = 0;
            const bool held = atlas.pixels() > 0;
            if (held) WaitForTheLastFrame();
            atlas.Clear();
            pages.Clear();
            if (held) LetGoOfFreedPages();
            GiveBackFreedMemory();
        } else if (atlas.Cramped() || atlas.pixels() > pixelsOfFirstFrame + kRoomToGrow) {
            WaitForTheLastFrame();
            atlas.Repack();
            pages.Retire(atlas.TakeRetired());
            LetGoOfFreedPages();
            pixelsOfFirstFrame = atlas.pixels();
        }
    }

    bool offscreen;
    Video video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    AtlasPages pages;
    Vec2 pixels;
    SDL_Rect viewport{};
    Affine toScreen;
    DrawList list;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Ref<Object> scene;
    /// What the atlas needed right after it was last cleared.
    float pixelsOfFirstFrame = 0;
};

Window::Window(const Options& options) : state_(std::make_unique<State>(options)) {}

Window::~Window() = default;

bool Window::PollEvents() {
    SDL_PumpEvents();
    state_->Fit();
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(state_->window.get(), &width, &height);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        PushInput(event, Vec2(width, height), state_->toScreen);
    }
    return true;
}

void Window::Present() {
    if ((SDL_GetWindowFlags(state_->window.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    state_->Draw();
    SDL_RenderPresent(state_->renderer.get());
    // Nothing shows a window off screen, and so nothing makes the driver draw its frames: it would pile them
    // up, with all that they take, for as long as it has room. Showing one would wait for it.
    if (state_->offscreen) state_->WaitForTheLastFrame();
}

void Window::Finish() {
    state_->WaitForTheLastFrame();
}

void Window::SaveScreenshot(const std::filesystem::path& file) {
    state_->Draw();
    // The whole window, bars and all, as the player sees it.
    SDL_Renderer* renderer = state_->renderer.get();
    SDL_RenderSetViewport(renderer, nullptr);
    const SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(
        0, RoundToInt(state_->pixels.x), RoundToInt(state_->pixels.y), 24, SDL_PIXELFORMAT_RGB24));
    const bool read = picture && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24,
                                                      picture->pixels, picture->pitch) == 0;
    SDL_RenderSetViewport(renderer, &state_->viewport);
    if (!read || IMG_SavePNG(picture.get(), file.c_str()) != 0) Fail("cannot write " + file.string());
}

int Window::drawCalls() const {
    return static_cast<int>(state_->list.batches().size());
}

}  // namespace hk
