// The layout calculations of the object data editor's data sequences, run
// by the graphic documents (the editor's library comes before them): the
// program installs them at start-up.
#pragma once

class QString;
class TYClass_QuarvoObject;

// Loads the layout file into a graphic document of its own, lets its first
// single-object frame's charts calculate the object's series (the object
// stays the caller's) and frees the document; whether a series was
// calculated. A file that cannot be loaded raises the document's error.
bool CalculateDataSeqLayout(const QString& LayoutFile, const QString& DatabaseName,
                            TYClass_QuarvoObject& Object);
void InstallQuarvoDataSeqLayoutCalculation();
