// A recording canvas and a fake host for the widget's tests: every drawing operation and
// every request to the window is kept, in order, for the tests to read back.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/host.h"

// The tests' skin image: only the resource id it was decoded from.
struct SkinImage {
    int id;
};

struct CanvasFont {
    std::u16string face;
    int cellHeight;
    bool bold;
};

struct CanvasOp {
    enum Kind { Image, Translate, Rotate, MakeFont, String, ReleaseFont };
    Kind kind = Image;
    const SkinImage* image = nullptr;  // Image
    ImageRect src{}, dst{};            // Image
    float a = 0, b = 0;                // Translate dx, dy; Rotate degrees in a
    const CanvasFont* font = nullptr;  // MakeFont (the made one), String, ReleaseFont
    std::u16string text;               // String
    Argb colour = 0;                   // String
};

// One DrawShadowedText as seen on the canvas: its top copy, with its font.
struct DrawnText {
    std::u16string text;
    float x, y;
    int size;
    bool bold;
    Argb colour;
};

class RecordingCanvas : public Canvas {
public:
    std::vector<CanvasOp> ops;
    bool failFonts = false;  // MakeFont gives null

    void DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) override;
    void PrependTranslate(float dx, float dy) override;
    void PrependRotate(float degrees) override;
    CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold) override;
    void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) override;
    void ReleaseFont(CanvasFont* font) override;

    std::vector<CanvasOp> Images() const;   // the image draws, in order
    std::vector<DrawnText> Texts() const;   // the strings not in the shadow grey, in order
    std::optional<DrawnText> FindText(std::u16string_view text) const;  // the first with this text

private:
    std::deque<CanvasFont> fonts_;
};

struct ExitCalled {
    int code;
};

class FakeHost : public Host {
public:
    LocalTime now{2018, 3, 31, 10, 20, 30};
    int32_t screenWidth = 1920;
    std::set<int> missingImages;  // ids LoadPngResource gives null for

    std::vector<Rect> invalidated;
    int renders = 0;
    int handCursors = 0;
    bool repeatTimerRunning = false;
    int repeatTimerStarts = 0;
    bool captured = false;
    int captures = 0;
    int releases = 0;
    std::vector<std::u16string> opened;
    int windowMoves = 0;

    void Invalidate(Rect area) override { invalidated.push_back(area); }
    void RenderNow() override { ++renders; }
    void SetHandCursor() override { ++handCursors; }
    void StartRepeatTimer() override {
        repeatTimerRunning = true;
        ++repeatTimerStarts;
    }
    void StopRepeatTimer() override { repeatTimerRunning = false; }
    void CapturePointer() override {
        captured = true;
        ++captures;
    }
    void ReleasePointer() override {
        captured = false;
        ++releases;
    }
    void OpenAddress(std::u16string_view address) override { opened.emplace_back(address); }
    void BeginWindowMove() override { ++windowMoves; }
    [[noreturn]] void ExitNow(int code) override { throw ExitCalled{code}; }
    LocalTime Now() override { return now; }
    int32_t ScreenWidth() override { return screenWidth; }
    SkinImage* LoadPngResource(int id) override;

    void ClearRecords();  // forgets repaints, renders and the counts, keeps the state

private:
    std::deque<SkinImage> images_;
};

std::string Utf8(std::u16string_view text);  // for failure messages

inline bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator==(const ImageRect& a, const ImageRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
