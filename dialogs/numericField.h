#pragma once

class QLineEdit;

// The terminal options that are numbers take only what gnuplot reads as
// one there, so that nothing typed into them can become a command.
namespace numericField {

enum class kind {
    number, // a font size: 14, 10.5, .5
    pixels, // a whole number of pixels: 640
    length, // a number with gnuplot's optional unit: 10, 10.5cm, 7in
};

// Lets the edit take only text of that kind while the user types.
void acceptOnly(QLineEdit *edit, kind what);

} // namespace numericField
