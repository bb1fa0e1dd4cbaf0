// The frames whose every text must read over every test desktop, and the check of
// them, shared by the Linux canvas's suite and the Windows one's.
#pragma once
#include "tests/legibility/legibility_measure.h"

class TextMeasure;

// Builds each frame with the canvas's measures, draws it at the scale and expects
// every text of it at its mark over each desktop: a five-row month with a seven-hit
// day, a six-row month, a black day selected, today marked while another day is shown,
// a day's tooltip, the link caption hovered, the menu with its submenu and its About
// page, the holiday marks in both week layouts, and the selected day in each severity
// class. Prints the worst ratio of each
// part of the frame.
void ExpectLegibleFrames(TextMeasure& measure, double scale, bool withHolidayMarks, const FrameDrawer& draw);

// The hit list's consequences in those frames end at one right edge: the ink of each,
// drawn by the canvas, ends within two pixels of the others' and of the list's edge,
// x 294 plus the sixth of the em that the canvases start a line by.
void ExpectConsequencesEndAtOneEdge(TextMeasure& measure, const FrameDrawer& draw);

// The 休 and 班 marks of February 2026, in both week layouts, touch no day number's
// ink: each number drawn alone by the canvas shares no pixel it touches with any mark's
// chip. Prints the narrowest gap between them.
void ExpectHolidayMarksClearTheNumbers(TextMeasure& measure, const FrameDrawer& draw);
