// The enumerations of the geotechnical input properties and their values.
// Every one is stored as its ordinal in a one-byte value, so the order of the
// members is part of the stored files.
#pragma once

#include <QtGlobal>
#include <initializer_list>

enum TInputPropertyType : quint8 { iptp_numeric, iptp_text, iptp_date, iptp_filename };

// ipnt_listAllButton is never stored: it asks the pick lists for every item.
enum TInputPropertyVariationType : quint8 {
    ipnt_constant,
    ipnt_list,
    ipnt_increment,
    ipnt_statistic,
    ipnt_novalue,
    ipnt_auto,
    ipnt_listAllButton,
};

enum TInpPropTp : quint8 { tipt_Simple, tipt_Enum, tipt_Dict };

enum TInputPropertyFileType : quint8 { ipfnt_In, ipfnt_Out };

enum TInputPropertyDependenceType : quint8 { iptdt_hide };

// How a value must relate to the same value of the previous section.
enum TPropRefSeriesValueCheck : quint8 {
    prrsvch_none,
    prrsvch_increase,
    prrsvch_decrease,
    prrsvch_increase_equal,
    prrsvch_decrease_equal,
};

// Whether the automatic value applies to none, all or some of the analyses.
enum TPropAutomaticType : quint8 { prautot_without, prautot_all, prautot_mixed };

// The editor and the validity rules of a value; derived, never stored.
enum TPropertyValueInputType : quint8 {
    ipft_numericValue,
    ipft_numericPickup,
    ipft_numericPickupList,
    ipft_numericList,
    ipft_numericIncrement,
    ipft_numericStatistic,
    ipft_stringValue,
    ipft_stringPickup,
    ipft_stringPickupList,
    ipft_stringFileName,
};

// How a value set follows the configuration (a set: bit i for ordinal i).
enum TIpvPrepareOption : quint8 { tipvpo_RemoveNotUsed, tipvpo_UnvisibleNotUsed, tipvpo_PrepareExisting };

class TIpvPrepareOptions {
public:
    constexpr TIpvPrepareOptions() = default;
    constexpr TIpvPrepareOptions(std::initializer_list<TIpvPrepareOption> Options)
    {
        for (TIpvPrepareOption o : Options)
            FBits = quint8(FBits | (1u << o));
    }
    constexpr bool Contains(TIpvPrepareOption o) const { return FBits & (1u << o); }

private:
    quint8 FBits = 0;
};
