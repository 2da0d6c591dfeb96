#pragma once

// The pictures pages refer to from the temporary folder: the page background "ground.bmp" and the
// two arrows of the document card's link lists.
namespace PagePictures {

// Writes them unless they are there; failures leave pages without them.
void WriteFormPictures();

} // namespace PagePictures
