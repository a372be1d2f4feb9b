/*
 * Lets a test see what widgets draw, write and report, by appending each call to a vector in call
 * order. WidgetGlobals puts the image and text recorders where widgets look for them, so it must
 * exist before a widget draws and stay until it is done. NotifyRecorder serves as the parent
 * window that receives the codes.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/image_manager.h"
#include "core/text_layer.h"
#include "core/ui_window.h"

// Records every tile the widgets draw instead of drawing it.
class RecordingImageManager : public CImageManager {
public:
    // `extended` marks a DrawTileEx call and `part` a DrawTileBlend call; a plain DrawTile leaves
    // both false. partRect has meaning only with `part`.
    struct Tile {
        int id;
        int x;
        int y;
        std::uint32_t color;
        bool extended;
        bool part;
        plat::Rect partRect;
    };

    plat::HRESULT DrawTile(int id, int x, int y, std::uint32_t color, float, float) override {
        tiles.push_back({id, x, y, color, false, false, {}});
        // A test can set `result` to a failure code to see how a widget reacts; the tile is
        // recorded either way.
        return result;
    }
    plat::HRESULT DrawTileBlend(int id, int x, int y, const plat::Rect& part, std::uint32_t color,
                                float, float) override {
        tiles.push_back({id, x, y, color, false, true, part});
        return result;
    }
    plat::HRESULT DrawTileEx(int id, int x, int y, std::uint32_t color, float, float) override {
        tiles.push_back({id, x, y, color, true, false, {}});
        return result;
    }
    // Only sizes a test has put into `sizes` are known. For other ids width and height stay
    // untouched, so they must not be used after false.
    bool GetTileSize(int id, int& width, int& height) const override {
        const auto found = sizes.find(id);
        if (found == sizes.end()) return false;
        width = found->second.first;
        height = found->second.second;
        return true;
    }

    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Tile& t : tiles) out.push_back(t.id);
        return out;
    }

    std::vector<Tile> tiles;
    std::map<int, std::pair<int, int>> sizes;
    plat::HRESULT result = 0;
};

// Records every text the widgets queue.
class RecordingTextLayer : public CTextLayer {
public:
    struct Text {
        std::string text;
        int x;
        int y;
        int width;
        int height;
        std::uint32_t color;
        bool bold;
    };
    int AddText(const char* text, int x, int y, int width, int height, std::uint32_t color,
                std::uint32_t, int, bool bold, int, std::uint32_t, bool) override {
        // The text is copied into a string, so the record stays valid when the widget reuses its
        // buffer.
        texts.push_back({text, x, y, width, height, color, bold});
        return 0;
    }
    std::vector<Text> texts;
};

// Installs the recording image manager and text layer as the globals while it lives.
class WidgetGlobals {
public:
    // The former globals are saved before they are replaced. Nested instances must end in reverse
    // order, or a global would be left pointing at a destroyed recorder.
    WidgetGlobals() {
        m_images = gImageManager;
        m_texts = gTextLayer;
        gImageManager = &images;
        gTextLayer = &texts;
    }
    // Runs before the members are destroyed, so the globals no longer point at the recorders when
    // those go.
    ~WidgetGlobals() {
        gImageManager = m_images;
        gTextLayer = m_texts;
    }
    RecordingImageManager images;
    RecordingTextLayer texts;

private:
    CImageManager* m_images;
    CTextLayer* m_texts;
};

// A parent that keeps every notification its children send.
class NotifyRecorder : public CUIWindow {
public:
    // The sender is a plain pointer: it can be compared at any time but followed only while the
    // child lives.
    struct Note {
        CUIWindow* sender;
        int code;
        UINotifyParam param;
    };
    NotifyRecorder() : CUIWindow(120) { SetRect(0, 0, 1024, 768); }
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override {
        notes.push_back({sender, code, param});
        return 0;
    }
    std::vector<int> codes() const {
        std::vector<int> out;
        for (const Note& n : notes) out.push_back(n.code);
        return out;
    }
    std::vector<Note> notes;
};
