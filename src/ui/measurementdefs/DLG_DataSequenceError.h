// The report of doubled data sequences found while a database opens: the
// affected sequences by project and object, and the start of the repair.
// The user interface handler shows it through its data-sequence slot; the
// opening fails afterwards whatever the user chooses.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/main/TQuarvoUIHandler.h"

#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

// One project of the findings with its objects, each with its sequences,
// in the order of the list.
struct TDataSequenceErrorObject {
    QString Object;
    QStringList Sequences;
};
struct TDataSequenceErrorProject {
    QString Project;
    QList<TDataSequenceErrorObject> Objects;
};

// The flat list of (project, object, data sequence) triples as a tree:
// consecutive triples of one project (ignoring case) share its node, and
// consecutive triples of one object in it share the object's node. Only
// whole triples are read.
QList<TDataSequenceErrorProject> GroupDataSequenceTriples(const QStringList& Triples);

class TDlgDBOpenDataSequenceError : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgDBOpenDataSequenceError(QWidget* Parent = nullptr);

    // The hint (with the backup note for an MS Access file) and the tree.
    void Prepare(const QStringList& Triples, bool IsMSAccess);

    QLabel* lbl_Hint = nullptr;
    QTreeWidget* Tree = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// The program's dialog behind the handler's slot: true when OK closed it.
class TQuarvoDataSequenceErrorDialog : public IQuarvoDataSequenceErrorDialog {
public:
    bool Execute(const QStringList& ErrorList, bool IsMSAccess) override;
};
