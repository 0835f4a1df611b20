// Texts of the plain code that the window shows translated.
#pragma once

// Marks a text for the translation of the window's side; the plain code keeps it as written.
#define MUKUR3_TRANSLATE_NOOP(context, text) text
