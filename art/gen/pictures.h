#pragma once
#include <QImage>
#include <string>

namespace art {

// Draws a stored image of the catalogue at the given size; a null image for a
// name the generator does not know.
QImage RenderStored(const std::string& name, int w, int h);

// Draws one of the program's own pictures; a null image for an unknown name.
QImage RenderOwn(const std::string& name, int w, int h);

// Pieces shared by the own pictures.
QImage ReelStrip(int w, int h, int first_stop);  // one column of stop cells

}  // namespace art
