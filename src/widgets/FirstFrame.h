#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs `then` once, just after `window`'s first frame is painted: for work that the first frame
// does not show and that would only hold it back. Nothing runs when `context` is gone by then.
void afterFirstFrame(QWidget *window, QObject *context, std::function<void()> then);
