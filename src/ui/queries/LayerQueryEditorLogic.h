// The layer-query editor's rules without widgets: the syntax check of a layer
// classification's condition, the time stamp a save writes, the ID-list
// edits of the frames and the states of the result manager's lines.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TYClass_IDList;
class TYClass_SVQ_LayerQuery;

// ---- Condition check ----

// What the check found: 0 none, 1 a clause reference whose ID is no number,
// 2 a clause ID the query does not have, 3 a field parameter that does not
// translate, 4 a formula that does not build, 5 one that does not calculate.
// Parameter names the token for 1 to 3.
struct TSVQConditionCheck {
    int Error = 0;
    QString Parameter;
};

// The value of a field parameter on the sample record: false when the
// parameter names nothing there; Numeric for a number field.
using TSVQParameterTranslator = std::function<bool(const QString& Parameter, QString& Value, bool& Numeric)>;

// The parameter tokens of a condition as the check reads them: "$" up to
// the first ":" before any further "$" is a clause reference (also when it
// holds no number, so that "$x:" is reported), else "$name$".
QStringList LayerConditionTokens(const QString& Condition);

// Every clause reference becomes "(1=1)" and every field parameter its value
// as a literal, then the formula is built and calculated. Without a
// translator (no sample record of the object type) only the references and
// the formula are checked, field parameters count as "(1=1)".
TSVQConditionCheck CheckLayerCondition(const TYClass_SVQ_LayerQuery& Query, const QString& Condition,
                                       const TSVQParameterTranslator& Translate);
// The message of a check (4378 to 4382); empty for none.
QString LayerConditionMessage(const TSVQConditionCheck& Check);

// The translator over a sample object of the query's object type: one
// record with data in each table, the layer table's record as the one
// translated. Null when the object type, its layer table or the record is
// not there.
TSVQParameterTranslator LayerConditionTranslator(const TYClass_SVQ_LayerQuery& Query);

// ---- Saving ----

// The time stamp a save writes: seconds and milliseconds dropped.
QDateTime LayerQueryTimeStamp(const QDateTime& Now);
// Property 3 of a layer query as a date-time and back (days since
// 30 December 1899); an invalid date-time is 0.
QDateTime LayerQueryStampToDateTime(double Stamp);
double LayerQueryStampFromDateTime(const QDateTime& Stamp);

// ---- ID lists of the frames ----

// The numbers of a comma-separated text, blanks trimmed, empty parts skipped,
// duplicates kept. False, and IDs left as they were, when a part is not a
// whole number from 0 to 65535: the list keeps its last valid form.
bool ParseLayerQueryIDs(const QString& Text, QList<quint16>& IDs);
// Applies the text to the list when it parses; false (list unchanged)
// otherwise.
bool SetLayerQueryIDs(TYClass_IDList& List, const QString& Text);
QString LayerQueryIDsText(const TYClass_IDList& List);

// ---- Result manager ----

// The image of a line of the manager.
enum TYLQResultState : int {
    ylqr_Present = 90,
    ylqr_OutOfDate = 91,
    ylqr_NoDefinition = 92,
    ylqr_PartlyDeleted = 93,
};

// The state of a run: a single-clause run (bit 0 of OP_OPT) is present
// without a file; otherwise the file's last change (at minute resolution)
// against the run's date and time: not later is present, later out of date,
// no loadable file no definition.
TYLQResultState LayerQueryRunState(qint64 Options, bool FileLoaded, const QDateTime& LastChange,
                                   const QDateTime& RunTime);
// The run's time stamp from OP_DATE ("yyyymmdd" or a date) and OP_TIME
// ("hh:mm" or "hh:mm:ss").
QDateTime LayerQueryRunTime(const QString& Date, const QString& Time);
// The run number of a definition text; -1 when the text is not a whole
// number.
qint64 LayerQueryRunNumber(const QString& Text);
