// The help topics: the topic tree built from the compiled topic table, its
// look-up, titles and index, and the navigation history. No widgets: the
// viewer shows what these give.
#pragma once

#include "help/QuarvoHelpTopicTable.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QTextDocument;
class TYClass_IDList;

// The class reference of a topic: its row of the topic table, from which a
// topic is built with its whole subtree.
using TY_QuarvoHelpClass = const TQuarvoHelpTopicRow*;

// The row of a topic ID in the compiled table; null for an unknown ID.
TY_QuarvoHelpClass QuarvoHelpClassOfID(qint32 ID);

class TY_QuarvoHelp;

// One item of the index or of the full-text hits.
struct TQuarvoHelpListItem {
    QString Caption;  // the extended title
    TY_QuarvoHelp* Topic = nullptr;
    qint32 ImageIndex = -1;
};

class TY_QuarvoHelp {
public:
    // Builds the topic of the row and, through InitHelpClass, its subtree.
    explicit TY_QuarvoHelp(TY_QuarvoHelpClass HelpClass);
    virtual ~TY_QuarvoHelp();
    TY_QuarvoHelp(const TY_QuarvoHelp&) = delete;
    TY_QuarvoHelp& operator=(const TY_QuarvoHelp&) = delete;

    // Sets the fields from the row and adds the child topics in their order.
    virtual void InitHelpClass();
    // The title in the user language; empty without a title resource.
    virtual QString GetHelpClassName() const;
    // The title with its qualifiers: "Title (Q1 - Q2)".
    virtual QString GetExtendedHelpClassName() const;
    // Appends a child topic.
    virtual void Insert(std::unique_ptr<TY_QuarvoHelp> Item);
    virtual void FreeItem(std::unique_ptr<TY_QuarvoHelp> Item);

    int Count() const { return int(FItems.size()); }
    // std::out_of_range outside 0..Count-1.
    TY_QuarvoHelp* At(int Index) const;
    void AtInsert(int Index, std::unique_ptr<TY_QuarvoHelp> Item);
    void FreeAll();
    // The topics of the subtree, this one included.
    int SummaryCount() const;
    // Builds a topic of the class as the last child.
    TY_QuarvoHelp* AddQuarvoHelpClass(TY_QuarvoHelpClass HelpClass);
    // This topic or the first of its subtree (pre-order) with the ID; null
    // when there is none.
    TY_QuarvoHelp* FindHelpClassByID(qint32 AHelpClassID);
    // Visible, and so are all its ancestors: the topic has a node in the
    // viewer's tree, an index entry and is searched.
    bool Reachable() const;
    // Appends the IDs of the subtree in pre-order, invisible topics included.
    void GetChapterHelpClassIds(TYClass_IDList& IDList) const;
    void GetChapterHelpClassIds(QList<qint32>& IDList) const;
    // The index: the visible topics under visible ancestors whose title
    // contains SearchBy (ignoring case; every one for an empty text), with
    // the extended title as caption, sorted by caption.
    void ListViewFill(QList<TQuarvoHelpListItem>& Items, const QString& SearchBy);
    // The percentage a picture of the size is drawn at: at most 500 wide
    // and 300 high.
    static int GetScaleFactor(int AWidth, int AHeight);
    // Where a page came from.
    enum class TPageSource { Package, Folder, Missing };
    // The language folder: the help folder + "GERMAN/", "RUSSIAN/" or
    // "ENGLISH/" by the user language.
    QString GetFinalLanguagePath() const;
    // Clears the document and loads the topic's page: from the open
    // package, else from the language folder (an RTF page, of which what
    // the reader could read is kept), else the missing-page text.
    TPageSource RTFGetDocument(QTextDocument& Document) const;
    // The page's text as the full-text search reads it; empty without a
    // page.
    QString PageText() const;
    // Turns the link markers "#QuarvoHelpLink:<caption>ID#" of a loaded
    // page into links to reachable topics; a page holding "HR:LNK" keeps
    // its markers as text.
    static void RTFReplaceQuarvoHelpLinks(QTextDocument& Document);
    // The reachable topics of the subtree whose page holds SearchBy
    // (ignoring case, anywhere in a word), in tree order. Progress is called
    // with each visited topic's number; once Cancel is set, no further page
    // is read and the hits so far are kept.
    void ListViewSearchRTF(QList<TQuarvoHelpListItem>& Items, const QString& SearchBy,
                           const std::atomic<bool>* Cancel = nullptr,
                           const std::function<void(int)>& Progress = {});
    // Gives the whole-word (with FindWholeWords) hits of the text an opaque
    // yellow background; the number of hits.
    static int RTFShowFullTextResults(QTextDocument& Document, const QString& SearchText, int SearchOptions);
    // Inserts the text at the position as a link to itself.
    static void InsertHyperlink(QTextDocument& Document, int Pos, const QString& LinkURL);

    // The pre-order walk of the subtree.
    template <typename F>
    void ForEach(F&& Visit)
    {
        Visit(this);
        for (const auto& item : FItems)
            item->ForEach(Visit);
    }

    qint32 HelpClassID = 0;
    qint32 HelpClassNameID = 0;
    qint32 ParentNameProducer = 0;
    qint32 ParentNameProducer2 = 0;
    qint32 ImageIndex = -1;
    bool Visible = false;
    // The documented window's class name; empty = none.
    QString HelpCtrlClass;
    qint32 HelpCtrlClassMode = 0;
    QString HelpCtrlPanel;
    TY_QuarvoHelp* ParentQuarvo = nullptr;

protected:
    TY_QuarvoHelpClass FHelpClass;

private:
    std::vector<std::unique_ptr<TY_QuarvoHelp>> FItems;
};

// The root topic 56 "Quarvo Help" with the 17 chapters below it.
class TY_QuarvoHelpRoot : public TY_QuarvoHelp {
public:
    TY_QuarvoHelpRoot();
    static constexpr qint32 RootID = 56;
};

struct TY_QuarvoHelpHistoryEntry {
    qint32 HelpID = -1;
    QString HelpName;
};

// The back/forward history and the list of recently viewed topics.
class TY_QuarvoHelpHistory {
public:
    // Records a topic: drops the forward part, adds nothing when the last
    // entry is the same topic, keeps the last 11 viewed topics.
    void AddEntry(qint32 HelpID, const QString& HelpName);
    bool CanGoPrev(QString& TBHint) const;
    qint32 GoPrev();
    bool CanGoNext(QString& TBHint) const;
    qint32 GoNext();

    int Count() const { return int(FEntries.size()); }
    const TY_QuarvoHelpHistoryEntry& At(int Index) const { return FEntries.at(size_t(Index)); }
    const std::vector<TY_QuarvoHelpHistoryEntry>& LinearHistory() const { return FLinearHistory; }
    int ActEntry() const { return FActEntry; }
    qint32 LastHelpClass() const { return FLastHelpClass; }

private:
    std::vector<TY_QuarvoHelpHistoryEntry> FEntries;
    std::vector<TY_QuarvoHelpHistoryEntry> FLinearHistory;
    int FActEntry = -1;
    qint32 FLastHelpClass = -1;
};
