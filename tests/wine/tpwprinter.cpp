// A printer for the Windows-side printing tests: Wine's PostScript driver over a printer
// description of our own, its port a file, so that what a program prints lands in that file.
//   tpwprinter.exe add <name> <file>   install the printer (printing into <file>), make it the default
//   tpwprinter.exe default <name>      make the printer the default
// Exit code 0 on success, 1 on failure, 2 on misuse.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Two paper sizes and the standard fonts are all the driver needs to lay out text.
constexpr char kDescription[] =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"TPWFILE.PPD\"\n"
    "*Manufacturer: \"Tapwright\"\n"
    "*Product: \"(Tapwright Test Printer)\"\n"
    "*ModelName: \"Tapwright Test Printer\"\n"
    "*NickName: \"Tapwright Test Printer\"\n"
    "*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: False\n"
    "*DefaultColorSpace: Gray\n"
    "*FileSystem: False\n"
    "*Throughput: \"1\"\n"
    "*TTRasterizer: Type42\n"
    "*OpenUI *PageSize: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageSize\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*PageSize Letter/Letter: \"<</PageSize[612 792]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageRegion\n"
    "*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*PageRegion Letter/Letter: \"<</PageSize[612 792]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"18 18 577 824\"\n"
    "*ImageableArea Letter/Letter: \"18 18 594 774\"\n"
    "*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n"
    "*PaperDimension Letter/Letter: \"612 792\"\n"
    "*DefaultFont: Courier\n"
    "*Font Courier: Standard \"(002.004S)\" Standard ROM\n"
    "*Font Helvetica: Standard \"(001.006S)\" Standard ROM\n"
    "*Font Times-Roman: Standard \"(001.007S)\" Standard ROM\n";

bool WriteWhole(const std::string& path, const char* text) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::strlen(text));
    const bool ok = WriteFile(file, text, size, &written, nullptr) && written == size;
    return CloseHandle(file) && ok;
}

int Add(const char* name, const char* output) {
    char folder[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed))
        return 1;
    // The driver looks for its description in the version folder under the driver folder.
    const std::string version = std::string(folder) + "\\3";
    CreateDirectoryA(version.c_str(), nullptr);
    if (!WriteWhole(version + "\\TPWFILE.PPD", kDescription)) return 1;
    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<char*>(name);
    driver.pDriverPath = const_cast<char*>("wineps.drv");
    driver.pDataFile = const_cast<char*>("TPWFILE.PPD");
    driver.pConfigFile = const_cast<char*>("wineps.drv");
    driver.pDefaultDataType = const_cast<char*>("RAW");
    if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES)) return 1;
    PRINTER_INFO_2A printer{};
    printer.pPrinterName = const_cast<char*>(name);
    printer.pPortName = const_cast<char*>(output);
    printer.pDriverName = const_cast<char*>(name);
    printer.pPrintProcessor = const_cast<char*>("WinPrint");
    printer.pDatatype = const_cast<char*>("RAW");
    printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    // A printer left by an earlier test of the same run prints into the same file.
    HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (!added && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) return 1;
    if (added) ClosePrinter(added);
    HDC dc = CreateDCA(nullptr, name, nullptr, nullptr);
    if (!dc) return 1;
    DeleteDC(dc);
    std::printf("copies %d collate %d\n", DeviceCapabilitiesA(name, output, DC_COPIES, nullptr, nullptr),
                DeviceCapabilitiesA(name, output, DC_COLLATE, nullptr, nullptr));
    return SetDefaultPrinterA(name) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && !std::strcmp(argv[1], "add")) return Add(argv[2], argv[3]);
    if (argc == 3 && !std::strcmp(argv[1], "default")) return SetDefaultPrinterA(argv[2]) ? 0 : 1;
    std::fprintf(stderr, "usage: tpwprinter add <name> <file> | default <name>\n");
    return 2;
}
