/*
 * Splits a job's copies between the printer driver and the program, then, when the program makes
 * them, renumbers the pages of one copy's layout into the whole job. PlanCopies decides once per
 * job, and RepeatCopies follows its plan, using PageCount for the length of one copy.
 */
#include "dialogs/print_copies.h"

#include <algorithm>

CopyPlan PlanCopies(CopyRequest request, DriverCopying driver, int pagesPerCopy) {
    // A count of 0 or below counts as one copy, which needs neither driver nor program copies.
    const int copies = std::max(request.copies, 1);
    if (copies == 1) return {};
    // Uncollated copies of a single page are the same as collated ones.
    const bool collate = request.collate && pagesPerCopy > 1;
    // Example: 3 collated copies of a 2-page list on a driver with maxCopies 1 fail here, giving
    // driver 1, program 3, collated.
    const bool driverCan = driver.copyField && driver.maxCopies >= copies && (!collate || driver.collates);
    if (driverCan) return {copies, collate, 1, true};
    return {1, false, copies, request.collate};
}

int PageCount(const std::vector<PrintedText>& layout) {
    int pages = 0;
    for (const PrintedText& text : layout) pages = std::max(pages, text.page + 1);
    return pages;
}

std::vector<PrintedText> RepeatCopies(const std::vector<PrintedText>& oneCopy, const CopyPlan& plan) {
    const int copies = std::max(plan.programCopies, 1);
    const int pages = PageCount(oneCopy);
    std::vector<PrintedText> out;
    out.reserve(oneCopy.size() * static_cast<std::size_t>(copies));
    // Collated: copy c's page p goes to c * pages + p. Uncollated: page p's copy c to p * copies + c.
    const auto target = [&](int copy, int page) {
        // Example with 2 pages and 3 copies: copy 1 of page 1 lands on page 1 * 2 + 1 = 3
        // collated, and on 1 * 3 + 1 = 4 uncollated.
        return plan.programCollates ? copy * pages + page : page * copies + copy;
    };
    if (plan.programCollates) {
        for (int copy = 0; copy < copies; ++copy)
            for (PrintedText text : oneCopy) {
                text.page = target(copy, text.page);
                out.push_back(std::move(text));
            }
        return out;
    }
    for (int page = 0; page < pages; ++page)
        for (int copy = 0; copy < copies; ++copy)
            for (const PrintedText& text : oneCopy) {
                if (text.page != page) continue;
                PrintedText moved = text;
                moved.page = target(copy, page);
                out.push_back(std::move(moved));
            }
    return out;
}
