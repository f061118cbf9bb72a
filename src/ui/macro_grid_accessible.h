#pragma once
// The macro list as assistive technology sees it: an IAccessible handed out from the
// grid's WM_GETOBJECT, one simple child per macro row. What it says comes from
// dialogs/macro_grid_access.h; this is only the COM shell around it.
//
// The grid owns one reference and disconnects the object when its window goes: calls that
// arrive later (another process may hold the object as LONG as it likes) then fail with
// RPC_E_DISCONNECTED instead of reaching a destroyed grid.
#include <windows.h>
#include <oleacc.h>

class MacroGrid;

class MacroGridAccessible final : public IAccessible {
public:
    explicit MacroGridAccessible(MacroGrid& grid);
    MacroGridAccessible(const MacroGridAccessible&) = delete;
    MacroGridAccessible& operator=(const MacroGridAccessible&) = delete;

    // The grid lets go: later calls fail, and the system's stubs drop their references.
    void Disconnect();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch: no type library; clients call the IAccessible methods directly.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(LONG* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** dispatch) override;
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* child) override;
    STDMETHODIMP get_accSelection(VARIANT* children) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP accSelect(LONG flags, VARIANT child) override;
    STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;
    STDMETHODIMP put_accName(VARIANT child, BSTR name) override;
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) override;

private:
    ~MacroGridAccessible() = default;
    // S_OK with the row (0 = the list itself) in `row`; E_INVALIDARG for no such child;
    // RPC_E_DISCONNECTED once the grid is gone.
    HRESULT Child(const VARIANT& child, int& row) const;
    bool ListHasFocus() const;

    LONG references_ = 1;
    MacroGrid* grid_;
};
