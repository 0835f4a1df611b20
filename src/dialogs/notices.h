// The main window's notices: boxes that tell the player something and, where they offer a way on,
// answer from the event loop without holding it up.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace mukur3 {

// What was wrong in the settings file, the defaults being used in its place. A long list would not
// fit the screen: the first lines show, the rest under the box's details. Waits for OK.
void tellSettingsProblems(QWidget* parent, const QString& fileName, const QStringList& problems);

// Nothing more can be done but turning the stock and moving cards to and fro: offers to take a move
// back (where one can be) or to deal anew. Opens over `parent` and returns at once.
void offerWayOutOfNoMoves(QWidget* parent, bool canUndo, std::function<void()> undo,
                          std::function<void()> deal);

}  // namespace mukur3
