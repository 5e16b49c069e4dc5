// The pure parts of the object editor's commands that lead out of the
// window: the key summary, the graphic editor's method, the outside-GIS
// command line.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the key summary depends on: the editors shown, the layer switch and
// the configured long-help key; VisibleHint gives the hint of a tag whose
// button is visible and an empty text for any other.
struct TBasShortCutInput {
    bool MaskEditor = false;
    bool Grid = false;
    bool LayerSubSwitch = false;  // the layer page with TB_SVZSub visible
    int LongHelpKey = 112;        // a key code, F1 = 112
    std::function<QString(int Tag)> VisibleHint;
};
QString BasShortCutsText(const TBasShortCutInput& AInput);

// The method the layout command starts for the node: the switch to the
// open graphic editor (48) or a new one (47).
int BasLayoutMethodIdent(bool AGraphicEditorOpen);

// The program and arguments of the "CardoShowLocation" template: split as a
// command line is (quotes keep blanks together), then "$%QUARVOROOT$",
// "*PRJ_ID*" and "*LOC_ID*" replaced (ignoring case) inside each argument,
// so that a value with blanks or ";" stays one argument. False for a
// template without a program.
bool BasCardoCommand(const QString& ATemplate, const QString& ARoot, const QString& AProjectID,
                     qint32 AObjectID, QString& AProgram, QStringList& AArguments);
