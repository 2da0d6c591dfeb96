#pragma once

// How the web engine draws pages. Set up before the application object exists: both choices are
// read once, when the engine starts.
namespace PageRendering {

// Pages are drawn by the processor unless `withGraphicsCard`. Document pages are text, tables and
// a few pictures: drawn by the processor their first screen comes sooner (no graphics context to
// set up for each view), and the program loads no OpenGL driver, which on a desktop without a
// usable graphics card is a software rasteriser of some 50 MB, besides the engine's own context. Flags the user gave the engine in
// QTWEBENGINE_CHROMIUM_FLAGS are kept.
void setUp(bool withGraphicsCard);

// Whether the command line asks for the graphics card ("--gpu"); read before the application
// object can parse it.
bool askedForGraphicsCard(int argc, char **argv);

} // namespace PageRendering
