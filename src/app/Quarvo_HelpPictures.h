// The windows the help draws beside their pages: each window the topic
// table names (its documented window class) is registered with how to build
// it unbound in the topic's help mode.
#pragma once

#include <QStringList>

// Registers every window of the program the topic table names; once is
// enough, a second call replaces the same factories.
void RegisterQuarvoHelpPictures();
// The windows the topic table names that the program does not have (their
// topics have no picture).
QStringList QuarvoHelpPicturesWithoutWindow();
