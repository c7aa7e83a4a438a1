// What a person sees of a window: read from the screen itself (the root
// window's pixels, as the server holds them), never from the window.
//
//   screen_check words WINDOW        the window is the topmost one at its
//                                    middle, and its inside on the screen
//                                    holds words on a ground
//   screen_check words-at X Y W H    the same rectangle of the screen holds
//                                    words (a compositor's window, where the
//                                    game's own are not X windows)
//   screen_check sum WINDOW          a checksum of what the screen shows
//   screen_check sum-at X Y W H      where the window stands (or in the
//                                    rectangle), to wait for a change
//
// Exits 0 when it holds, 1 with what the screen showed when it does not.
// A capture tool that puts the picture together window by window can show
// a window that is drawn as black where it stands under another colormap;
// the server's own pixels are what the monitor shows.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The root's child that holds `window`: its frame, or itself where nothing
// frames it.
xcb_window_t TopLevelOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    for (xcb_window_t w = window;;) {
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            return w;
        w = tree->parent;
    }
}

// The topmost mapped child of the root over the point, as the server
// stacks them.
xcb_window_t TopmostAt(xcb_connection_t* c, xcb_window_t root, int x, int y)
{
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // Bottom first: the last that holds the point is on top.
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        auto attrs = Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
        if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE || attrs->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
        if (geometry && x >= geometry->x && y >= geometry->y && x < geometry->x + geometry->width &&
            y < geometry->y + geometry->height)
            return children[i];
    }
    return XCB_WINDOW_NONE;
}

// Words on a ground: one colour covers most of the area and at least one
// other covers a few pixels in a hundred. An unpainted window is one flat
// colour (black, most often); a painted one is never that.
bool HoldsWords(xcb_connection_t* c, xcb_window_t root, Rect area, std::string& seen, bool sum)
{
    auto image = Own(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, area.x, area.y, area.w, area.h, ~0u), nullptr));
    if (!image || image->depth != 24) {
        seen = "no picture of the screen";
        return false;
    }
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    if (sum) {
        uint64_t hash = 1469598103934665603ull;
        for (int i = 0; i < count; ++i)
            hash = (hash ^ (pixels[i] & 0xffffff)) * 1099511628211ull;
        std::printf("%016llx\n", static_cast<unsigned long long>(hash));
        return true;
    }
    std::map<uint32_t, int> colours;
    for (int i = 0; i < count; ++i)
        ++colours[pixels[i] & 0xffffff];
    int most = 0, others = 0;
    uint32_t ground = 0;
    for (const auto& [colour, n] : colours)
        if (n > most) {
            most = n;
            ground = colour;
        }
    others = count - most;
    char line[160];
    std::snprintf(line, sizeof line, "%dx%d at %d,%d: ground #%06x over %d%%, %zu colours, %d other pixels",
                  area.w, area.h, area.x, area.y, ground, count ? most * 100 / count : 0, colours.size(), others);
    seen = line;
    return count > 0 && others * 200 >= count;
}

int Usage()
{
    std::fputs("usage: screen_check words|sum WINDOW | words-at|sum-at X Y WIDTH HEIGHT\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    int number = 0;
    auto connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>(xcb_connect(nullptr, &number),
                                                                                  &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c)) {
        std::fputs("screen_check: no display\n", stderr);
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < number; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const Rect screen{0, 0, screens.data->width_in_pixels, screens.data->height_in_pixels};

    Rect area;
    std::string seen;
    const bool sum = std::strncmp(argv[1], "sum", 3) == 0;
    if ((std::strcmp(argv[1], "words-at") == 0 || std::strcmp(argv[1], "sum-at") == 0) && argc == 6) {
        area = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    } else if ((std::strcmp(argv[1], "words") == 0 || std::strcmp(argv[1], "sum") == 0) && argc == 3) {
        const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        auto place = Own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
        if (!geometry || !place) {
            std::printf("window %s is gone\n", argv[2]);
            return 1;
        }
        area = {place->dst_x, place->dst_y, geometry->width, geometry->height};
        const xcb_window_t top = TopmostAt(c, root, area.x + area.w / 2, area.y + area.h / 2);
        if (!sum && top != TopLevelOf(c, root, window)) {
            std::printf("another window (0x%x) lies over the middle of window %s\n", top, argv[2]);
            return 1;
        }
    } else {
        return Usage();
    }
    // What lies off the screen shows nowhere.
    const int right = std::min(area.x + area.w, screen.w), bottom = std::min(area.y + area.h, screen.h);
    area.x = std::max(area.x, 0);
    area.y = std::max(area.y, 0);
    area.w = right - area.x;
    area.h = bottom - area.y;
    if (area.w <= 0 || area.h <= 0) {
        std::puts("the window lies off the screen");
        return 1;
    }
    const bool words = HoldsWords(c, root, area, seen, sum);
    if (sum)
        return 0;
    if (!words)
        std::printf("no words on the screen: %s\n", seen.c_str());
    return words ? 0 : 1;
}
