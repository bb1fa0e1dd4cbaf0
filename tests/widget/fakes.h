// A reader of the widget's frames and a fake host for the widget's tests: every draw op
// of a frame and every request to the window is kept, in order, for the tests to read.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "widget/canvas.h"
#include "widget/host.h"

// One text op as the tests read it: its style's cell height and weight spelt out.
struct DrawnText {
    std::u16string text;
    float x, y;
    int size;
    bool bold;
    Argb colour;
};

// The ops of a frame, or of part of one, kept as they are replayed.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas() = default;
    explicit RecordingCanvas(const DrawList& frame) { ReplayFrame(frame, *this); }

    std::vector<DrawOp> ops;

    void DrawImage(const ImageOp& op) override { ops.emplace_back(op); }
    void DrawText(const TextOp& op) override { ops.emplace_back(op); }
    void Fill(const FillOp& op) override { ops.emplace_back(op); }
    // A cell-height-wide character, as 黑体 draws a Chinese one, and half that for a
    // Latin letter, a digit or a blank.
    float TextAdvance(TextStyle style, std::u16string_view text) override;
    // The advance by the cell height, a pixel of room each side and the shadow's 2 pixels.
    Rect TextBounds(const TextOp& op) override;

    std::vector<ImageOp> Images() const;   // the image ops, in order
    std::vector<DrawnText> Texts() const;  // the text ops, in order
    std::vector<FillOp> Fills() const;     // the fill ops, in order
    std::optional<DrawnText> FindText(std::u16string_view text) const;  // the first with this text
};

struct ExitCalled {
    int code;
};

class FakeHost : public Host {
public:
    LocalTime now{2018, 3, 31, 10, 20, 30};

    int frameRequests = 0;
    int handCursors = 0;
    bool repeatTimerRunning = false;
    int repeatTimerStarts = 0;
    bool tooltipTimerRunning = false;
    bool menuTimerRunning = false;
    bool startsAtLogin = false;
    Point startPlace{1510, 30};
    int startPlaceMoves = 0;
    std::vector<std::string> savedSettings;  // every text written, in order
    bool savesFail = false;                   // each write fails, as on a full disk
    bool captured = false;
    int captures = 0;
    int releases = 0;
    std::vector<std::u16string> opened;
    int windowMoves = 0;
    std::vector<Notification> notifications;

    void RequestFrame() override { ++frameRequests; }
    void SetHandCursor() override { ++handCursors; }
    void StartRepeatTimer() override {
        repeatTimerRunning = true;
        ++repeatTimerStarts;
    }
    void StopRepeatTimer() override { repeatTimerRunning = false; }
    void StartTooltipTimer() override { tooltipTimerRunning = true; }
    void StopTooltipTimer() override { tooltipTimerRunning = false; }
    void StartMenuTimer() override { menuTimerRunning = true; }
    void StopMenuTimer() override { menuTimerRunning = false; }
    bool SaveSettings(std::string_view text) override {
        savedSettings.emplace_back(text);
        return !savesFail;
    }
    void ShowNotification(const Notification& notification) override { notifications.push_back(notification); }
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
    Point MoveToStartPlace() override {
        ++startPlaceMoves;
        return startPlace;
    }
    bool StartsAtLogin() override { return startsAtLogin; }
    void SetStartAtLogin(bool on) override { startsAtLogin = on; }

    void ClearRecords();  // forgets the frame requests and the counts, keeps the state
};

std::string Utf8(std::u16string_view text);  // for failure messages
