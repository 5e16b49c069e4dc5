// What the grain-size frames share: the names of the configured items in
// the configuration's order, the list that shows a stored name the
// configuration lacks as an extra last item, numbers typed with either
// decimal separator, and a part of an analysis put back to its defaults.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QWidget;
class TY_Quarvo;

// The names (property Ident of each item) of a configuration collection, in
// its order; empty without the collection.
QStringList GrainConfiguredNames(const TY_Quarvo* Collection, quint8 Ident);
// The configured item of that name (exact comparison), or null.
TY_Quarvo* GrainConfiguredItem(const TY_Quarvo* Collection, quint8 Ident, const QString& Name);

// A list of configured names with, after them, at most one appended name
// (a stored name the configuration does not hold).
class TGrainNameList {
public:
    explicit TGrainNameList(QComboBox* Combo) : FCombo(Combo) {}
    // The configured names, then the stored name selected: an empty name
    // selects nothing, an unknown one is appended and selected.
    void Fill(const QStringList& Configured, const QString& Stored);
    // Selects the stored name again among the items already shown.
    void Select(const QString& Stored);
    // The chosen index is a configured item (not the appended name, not none).
    bool IsConfigured(int Index) const { return Index >= 0 && Index < FConfigured; }
    bool HasAppended() const;
    void RemoveAppended();
    int ConfiguredCount() const { return FConfigured; }
    QComboBox* Combo() const { return FCombo; }

private:
    QComboBox* FCombo;
    int FConfigured = 0;
};

// A number typed with "." or ","; false for a text that is no number
// (an empty text is none either).
bool GrainReadNumber(const QString& Text, double& Value);

// Every control's signals to the frame cut: a frame's destructor calls it,
// so that a list or memo emptied while the widgets are freed reaches no
// handler of the frame already half gone.
void GrainDisconnectControls(QObject* Frame);

// The part takes the values of a new object of its class (its children
// too); its place in the analysis stays.
void ResetGrainPart(TY_Quarvo* Part);

// The number dialog the mass edits open (caption, start value in and the
// value out); true on OK. The frames hold one so that tests answer for it.
using TGrainInputNumber = std::function<bool(double& Value, const QString& Caption, QWidget* At)>;
TGrainInputNumber GrainNumberDialog();
