// The SEP3 layer description as its parse tree: after a failed input check
// the part that could be parsed with the failing node selected, the error
// text and the codes allowed at the error; on request the tree of a content
// with its plain-text translation. It only informs.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QHash>

class IDictionaryLookup;
class IQuarvoDictionary;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TQuarvoTreeSEP3;
class TTY_ValidInfo;
class TYClass_Dictionary;
class TYClass_QuarvoTreeNode;

class TDLG_Sep3Quarvo : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // The dictionaries come from the lookup (not owned).
    explicit TDLG_Sep3Quarvo(const IDictionaryLookup* Lookup, QWidget* Parent = nullptr);
    ~TDLG_Sep3Quarvo() override;

    // The failed check of the valid info's content (its error fields set).
    void SetupSyntax(TTY_ValidInfo& ValidInfo, bool DictionaryKA4);
    // The tree and translation of a content.
    void SetupCodeTree(const TYClass_Dictionary& Dictionary, const QString& Content);

    // The retranslation of the view's node, computed when the node is
    // another than the last one asked.
    QString NodeHint(QTreeWidgetItem* Item);
    int HintComputations() const { return FHintComputations; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void CopyTree(TYClass_QuarvoTreeNode* Selected);

    QuarvoPtr<TQuarvoTreeSEP3> FParser;
    QTreeWidget* FTV = nullptr;
    QLabel* FLSyn1 = nullptr;
    QLabel* FLf = nullptr;
    QListWidget* FLBCodes = nullptr;
    QHash<QTreeWidgetItem*, TYClass_QuarvoTreeNode*> FNodes;
    QTreeWidgetItem* LastHintNode = nullptr;
    QString FLastHint;
    quint16 FLanguage = 0;
    int FHintComputations = 0;
};

// Nothing happens when no dictionary is loaded under InFieldDictionary.
void ShowSep3SyntaxDlg(TTY_ValidInfo& ValidInfo);
void ShowSep3CodeTreeDlg(IQuarvoDictionary* Dictionary, const QString& Content);
