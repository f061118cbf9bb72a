#pragma once
// A list we draw ourselves as assistive technology sees it: an IAccessible handed out from
// the list window's WM_GETOBJECT, role list, one simple child (a list item) per item, ids
// 1..count. What it says comes from the list's AccessibleListSource; this is only the COM
// shell around it.
//
// The list owns one reference and disconnects the object when its window goes: calls that
// arrive later (another process may hold the object as long as it likes) then fail with
// RPC_E_DISCONNECTED instead of reaching a destroyed list.
#include <windows.h>
#include <oleacc.h>

#include <string>

class AccessibleListSource {
public:
    virtual ~AccessibleListSource() = default;
    virtual HWND AccessHwnd() const = 0;
    virtual int AccessCount() const = 0;
    // Items are numbered 1..AccessCount().
    virtual std::string AccessName(int item) const = 0;
    virtual std::string AccessDescription(int item) const = 0;
    // GridRowStateBit values (dialogs/macro_grid_access.h).
    virtual unsigned AccessState(int item, bool listHasFocus) const = 0;
    // In client pixels.
    virtual RECT AccessRect(int item) const = 0;
    // The item at a client point, or 0.
    virtual int AccessItemAt(int x, int y) const = 0;
    // The selected item, or 0.
    virtual int AccessSelected() const = 0;
    // As a click on the item would.
    virtual void AccessSelect(int item) = 0;
};

class ListAccessible final : public IAccessible {
public:
    explicit ListAccessible(AccessibleListSource& list);
    ListAccessible(const ListAccessible&) = delete;
    ListAccessible& operator=(const ListAccessible&) = delete;

    // The list lets go: later calls fail, and the system's stubs drop their references.
    void Disconnect();

    // The answer to WM_GETOBJECT for OBJID_CLIENT: made at the first request, kept in `object`
    // (one reference) until DisconnectListAccessible.
    static LRESULT AnswerGetObject(AccessibleListSource& list, ListAccessible*& object, WPARAM wParam);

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
    ~ListAccessible() = default;
    // S_OK with the row (0 = the list itself) in `row`; E_INVALIDARG for no such child;
    // RPC_E_DISCONNECTED once the list is gone.
    HRESULT Child(const VARIANT& child, int& row) const;
    bool ListHasFocus() const;

    LONG references_ = 1;
    AccessibleListSource* list_;
};

// At the list window's WM_DESTROY (and in its owner's destructor).
void DisconnectListAccessible(ListAccessible*& object);
