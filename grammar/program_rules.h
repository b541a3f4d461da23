// Program, tape and disk statements.
#pragma once
#include "rule_model/rules.h"

struct ProgramRules {
    Rule st_save;
    Rule st_renum;
    Rule st_name;
    Rule st_merge;
    Rule st_load;
    Rule st_llist_v;
    Rule st_llist_l;
    Rule st_llist;
    Rule st_list_v;
    Rule st_list_l;
    Rule st_list;
    Rule st_lfiles;
    Rule st_lcopy;
    Rule st_files;
    Rule st_error;
    Rule st_dsko;
    Rule st_delete;
    Rule st_csave_ast;
    Rule st_csave;
    Rule st_cload_ast;
    Rule st_cload;
    Rule st_bsave;
    Rule st_bload;
    Rule st_auto;

    // The required range of DELETE, LIST and LLIST: "100", "100-", "100-200", "-200" or "-".
    Rule line_range;
};
