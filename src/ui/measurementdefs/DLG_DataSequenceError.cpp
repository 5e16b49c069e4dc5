/*
 * Turns a flat list of project, object and sequence names into a three-level tree in a modal
 * dialog and returns the user's answer as a bool. Execute creates the dialog, lets Prepare fill it
 * and then runs it. Prepare gets its nodes from a grouping function that knows no widgets, so the
 * grouping can be checked without a window.
 */
#include "ui/measurementdefs/DLG_DataSequenceError.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int KImageProject = 99;
constexpr int KImageObject = 97;
constexpr int KImageSequence = 57;

}  // namespace

QList<TDataSequenceErrorProject> GroupDataSequenceTriples(const QStringList& Triples)
{
    QList<TDataSequenceErrorProject> projects;
    // The bound drops an incomplete last triple: with four entries i = 0 passes, but at i = 3 the
    // test 5 < 4 fails. An empty list skips the loop.
    for (qsizetype i = 0; i + 2 < Triples.size(); i += 3) {
        const QString& project = Triples.at(i);
        const QString& object = Triples.at(i + 1);
        // The comparison looks just at the last project, and the first spelling names the node: P1
        // followed by p1 stays one node called P1.
        if (projects.isEmpty() || projects.last().Project.compare(project, Qt::CaseInsensitive) != 0)
            projects.append({project, {}});
        // Taken after the append above, which may move the list's elements; an earlier reference
        // could dangle.
        QList<TDataSequenceErrorObject>& objects = projects.last().Objects;
        // Unlike the project, the object is compared with case, so O1 and o1 become two nodes.
        if (objects.isEmpty() || objects.last().Object != object) objects.append({object, {}});
        objects.last().Sequences.append(Triples.at(i + 2));
    }
    return projects;
}

TDlgDBOpenDataSequenceError::TDlgDBOpenDataSequenceError(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgDBOpenDataSequenceError"));
    setWindowTitle(GetResString(10564));
    auto* layout = new QVBoxLayout(this);
    lbl_Hint = new QLabel(this);
    lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
    lbl_Hint->setWordWrap(true);
    layout->addWidget(lbl_Hint);
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("pan_OT"));
    Tree->setColumnCount(3);
    Tree->setHeaderLabels({GetResString(2084), GetResString(2226), GetResString(1066)});
    Tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Ten thousand findings stay quick: the nodes are built detached.
    Tree->setUniformRowHeights(true);
    layout->addWidget(Tree, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 400);
}

void TDlgDBOpenDataSequenceError::Prepare(const QStringList& Triples, bool IsMSAccess)
{
    lbl_Hint->setText(GetResString(10565) + QLatin1Char(' ') + GetResString(10568) + QLatin1Char(' ') +
                      GetResString(IsMSAccess ? 10567 : 10566));
    // Deletes the items of an earlier call, so Prepare can be repeated on one dialog.
    Tree->clear();
    QList<QTreeWidgetItem*> top;
    const QIcon project = QuarvoImages(qil_PropertiesMasked).Icon(KImageProject);
    const QIcon object = QuarvoImages(qil_PropertiesMasked).Icon(KImageObject);
    const QIcon sequence = QuarvoImages(qil_PropertiesMasked).Icon(KImageSequence);
    for (const TDataSequenceErrorProject& p : GroupDataSequenceTriples(Triples)) {
        auto* pn = new QTreeWidgetItem(QStringList{p.Project});
        pn->setIcon(0, project);
        for (const TDataSequenceErrorObject& o : p.Objects) {
            auto* on = new QTreeWidgetItem(pn, QStringList{QString(), o.Object});
            on->setIcon(1, object);
            for (const QString& s : o.Sequences) {
                auto* sn = new QTreeWidgetItem(on, QStringList{QString(), QString(), s});
                sn->setIcon(2, sequence);
            }
        }
        top.append(pn);
    }
    // The tree takes ownership of the top items and, through them, of their children. Expanding
    // has to follow, because it acts on items already in the view.
    Tree->addTopLevelItems(top);
    Tree->expandAll();
}

bool TQuarvoDataSequenceErrorDialog::Execute(const QStringList& ErrorList, bool IsMSAccess)
{
    TDlgDBOpenDataSequenceError dialog(QApplication::activeWindow());
    dialog.Prepare(ErrorList, IsMSAccess);
    // Escape or the window's close button rejects the dialog and so gives false, like Cancel.
    return dialog.exec() == QDialog::Accepted;
}
