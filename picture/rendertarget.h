#pragma once

// What a canvas draws for. On the screen it shows what follows the pointer and the keyboard
// and what guides the student (the empty grid's hint), and the widget fills its own
// background; a saved or copied picture shows only the mathematics and paints its
// background itself.
enum class RenderTarget { Screen, Picture };
