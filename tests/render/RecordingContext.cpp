/*
 * Records each drawing primitive as a DrawCall, shifted by the context's origin and stamped with
 * the colour, pen and font size in force at the call, and turns calls into readable strings that
 * tests compare. The meaning of the four numbers a to d depends on the primitive, and ExtentOf,
 * Transposed and Describe each read them accordingly.
 */
#include "RecordingContext.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace broadsider::testing {

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

// The colours of the boards, spelled out here independently of the painting code.
const NamedColor kColorNames[] = {
    {"black", {0, 0, 0, 0}},           {"white", {255, 255, 255, 0}},      {"light blue", {173, 216, 230, 0}},
    {"royal blue", {65, 105, 225, 0}}, {"crimson", {220, 20, 60, 0}},      {"light grey", {200, 200, 200, 0}},
    {"orange red", {255, 69, 0, 0}},   {"dark orange", {255, 140, 0, 0}},  {"yellow", {255, 255, 0, 0}},
    {"dim grey", {105, 105, 105, 0}},  {"green", {0, 150, 0, 0}},          {"dark grey", {70, 70, 70, 0}},
    {"grey", {90, 90, 90, 0}},         {"saddle brown", {139, 69, 19, 0}}, {"puff grey", {128, 128, 128, 150}},
};

// All four channels count, alpha included, so puff grey at alpha 150 never matches a plain grey of
// the same channels.
bool operator==(Color left, Color right) {
    return left.red == right.red && left.green == right.green && left.blue == right.blue && left.alpha == right.alpha;
}

// The first palette entry that matches wins; an unlisted colour such as {1,2,3,0} reads
// "rgba(1,2,3,0)", with int{} making each channel print as a number.
std::string ColorName(Color color) {
    for (const NamedColor& named : kColorNames)
        if (named.color == color) return named.name;
    std::ostringstream out;
    out << "rgba(" << int{color.red} << "," << int{color.green} << "," << int{color.blue} << "," << int{color.alpha}
        << ")";
    return out.str();
}

}  // namespace

// For a rectangle, x swaps with y and width with height, so fill 5,0 2x10 becomes fill 0,5 10x2.
// For a line, each end point's coordinates swap.
DrawCall Transposed(DrawCall call) {
    std::swap(call.a, call.b);
    std::swap(call.c, call.d);
    return call;
}

// A line's end points may come in either order, so min and max sort them. Other shapes add their
// size to the corner: fill 2,3 4x5 spans 2,3 to 6,8, and text, recorded with zero size, spans only
// its anchor.
Extent ExtentOf(const DrawCall& call) {
    if (call.primitive == "line")
        return {std::min(call.a, call.c), std::min(call.b, call.d), std::max(call.a, call.c), std::max(call.b, call.d)};
    return {call.a, call.b, call.a + call.c, call.b + call.d};
}

std::string Describe(const DrawCall& call) {
    std::ostringstream out;
    out << call.primitive << " ";
    if (call.primitive == "line")
        out << call.a << "," << call.b << " " << call.c << "," << call.d;
    else if (call.primitive == "text")
        out << "\"" << call.text << "\" " << call.a << "," << call.b;
    else
        out << call.a << "," << call.b << " " << call.c << "x" << call.d;
    out << " " << ColorName(call.color);
    // Fills and ovals show no pen size. Text adds its font size instead.
    if (call.primitive == "line" || call.primitive == "outline") out << " pen " << call.pen;
    if (call.primitive == "text") out << " " << call.fontSize << "pt";
    return out.str();
}

// With an origin of 30,30, a fill at 32,35 records as 2,5. The size is left as it is.
void RecordingContext::FillRectangle(double x, double y, double width, double height) {
    Record("fill", x - mOriginX, y - mOriginY, width, height);
}

void RecordingContext::DrawRectangle(double x, double y, double width, double height) {
    Record("outline", x - mOriginX, y - mOriginY, width, height);
}

void RecordingContext::FillOval(double x, double y, double width, double height) {
    Record("oval", x - mOriginX, y - mOriginY, width, height);
}

// Both end points shift, since c and d are coordinates here rather than a size.
void RecordingContext::DrawLine(double x1, double y1, double x2, double y2) {
    Record("line", x1 - mOriginX, y1 - mOriginY, x2 - mOriginX, y2 - mOriginY);
}

void RecordingContext::DrawText(const std::string& text, double x, double y) {
    Record("text", x - mOriginX, y - mOriginY, 0, 0, text);
}

std::vector<std::string> RecordingContext::Descriptions() const {
    std::vector<std::string> descriptions;
    for (const DrawCall& call : mCalls) descriptions.push_back(Describe(call));
    return descriptions;
}

void RecordingContext::Record(const std::string& primitive, double a, double b, double c, double d,
                              const std::string& text) {
    // The state is copied at the moment of the call, so a later SetColor never changes calls
    // already recorded.
    mCalls.push_back({primitive, a, b, c, d, text, mColor, mPen, mFontSize});
}

}  // namespace broadsider::testing
