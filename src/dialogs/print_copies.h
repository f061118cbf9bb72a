#pragma once
// Who makes the copies of a printed macro list: the printer driver, when it can make as many
// as were asked for (and collate them when that matters), or else the program, by printing
// the list again. Never both: a driver told to make N copies of a job that already holds N
// would print N x N.
#include <vector>

#include "dialogs/macro_command_texts.h"

// What the user asked for in the print dialog.
struct CopyRequest {
    int copies = 1;
    bool collate = false;
};

// What the chosen printer's driver says it can do.
struct DriverCopying {
    bool copyField = false;  // its settings carry a copy count
    int maxCopies = 1;       // the most copies it makes of one job
    bool collates = false;   // it can collate the copies it makes
};

struct CopyPlan {
    int driverCopies = 1;  // the copy count the printer's settings are given
    bool driverCollates = false;
    int programCopies = 1;        // how often the program prints the list into the job
    bool programCollates = true;  // the program's copies: list after list, or each page repeated
};

// `pagesPerCopy` is the length of one copy: with one page, collating makes no difference.
CopyPlan PlanCopies(CopyRequest request, DriverCopying driver, int pagesPerCopy);

// The pages of one copy (as `PrintListLayout` gives them for one copy) repeated as the plan
// says: whole copies one after another, or each page `programCopies` times in a row.
std::vector<PrintedText> RepeatCopies(const std::vector<PrintedText>& oneCopy, const CopyPlan& plan);

// The number of pages of a layout.
int PageCount(const std::vector<PrintedText>& layout);
