#pragma once
// Reading one record of the open macro file, as the parts that play and list macros need it.
struct MacroRecord;

// Reads record k (1-based) of the open macro file; false, with `record` untouched,
// when the file cannot be read.
struct MacroReader {
    virtual ~MacroReader() = default;
    virtual bool ReadRecord(int k, MacroRecord& record) = 0;
};
