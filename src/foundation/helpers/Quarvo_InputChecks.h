// The checks behind the validation image of the edits: each gives the state
// image of the property image list (364 valid, 420 invalid, -1 for an empty
// entry that may stay empty) and the message the image shows as its hint.
// They need no widgets, so dialogs and their tests call them directly.
#pragma once

#include <QString>

inline constexpr int QuarvoInputValidImage = 364;
inline constexpr int QuarvoInputInvalidImage = 420;

void ValidateFileInput(const QString& Text, int& ImageIndex, QString& Message);
void ValidateFolderInput(const QString& Text, int& ImageIndex, QString& Message);
void ValidateNewFileInput(const QString& Text, int& ImageIndex, QString& Message);
void ValidateNotEmptyInput(const QString& Text, int& ImageIndex, QString& Message);
