/*
 * Turns an AccessibleListSource into the IAccessible that the list window hands out.
 * AnswerGetObject creates the object at the first WM_GETOBJECT and keeps its one reference in the
 * caller's pointer. Every per-child method first runs the id through Child, which also answers
 * RPC_E_DISCONNECTED once Disconnect has cleared the source. Names, descriptions, states,
 * rectangles and the selection all come from the source with 1-based item ids, while id 0
 * (CHILDID_SELF) stands for the list window itself. DisconnectListAccessible ends the object's tie
 * to the list by clearing the source, cutting the remote stubs and dropping the owned reference.
 */
#include "dialogs/list_accessible_win32.h"

#include <new>
#include <string>

#include "dialogs/macro_grid_access.h"

namespace {

// A BSTR of ANSI text; S_FALSE with no string for empty text, as the system's own objects do.
HRESULT Answer(const std::string& text, BSTR* out) {
    // The output is cleared before any return so a failing call never leaves an old pointer
    // behind. The first conversion only measures and the second fills a BSTR sized to that
    // measure, so "abc" becomes a 3-character string.
    if (!out) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // A non-positive measure means the text could not be converted; that is an error, unlike empty
    // text.
    if (length <= 0) return E_FAIL;
    *out = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (!*out) return E_OUTOFMEMORY;
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), *out, length);
    return S_OK;
}

void SetLong(VARIANT* out, LONG value) {
    out->vt = VT_I4;
    out->lVal = value;
}

// Maps the source's row bits one by one onto the system's. A row scrolled out of view is reported
// both offscreen and invisible.
LONG SystemState(unsigned state) {
    LONG system = 0;
    if (state & kRowSelectable) system |= STATE_SYSTEM_SELECTABLE;
    if (state & kRowFocusable) system |= STATE_SYSTEM_FOCUSABLE;
    if (state & kRowSelected) system |= STATE_SYSTEM_SELECTED;
    if (state & kRowFocused) system |= STATE_SYSTEM_FOCUSED;
    if (state & kRowOffscreen) system |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
    return system;
}

}  // namespace

ListAccessible::ListAccessible(AccessibleListSource& list) : list_(&list) {}

LRESULT ListAccessible::AnswerGetObject(AccessibleListSource& list, ListAccessible*& object, WPARAM wParam) {
    // The object is made once and reused by later requests. Its initial reference (references_
    // starts at 1) is the one kept in `object`, while LresultFromObject takes a reference of its
    // own for the caller. A failed allocation answers 0, as a window that supplies no object does.
    if (!object) object = new (std::nothrow) ListAccessible(list);
    if (!object) return 0;
    return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
}

void DisconnectListAccessible(ListAccessible*& object) {
    // Does nothing on null and nulls the pointer after the release, so both WM_DESTROY and the
    // owner's destructor can call it.
    if (!object) return;
    object->Disconnect();
    object->Release();
    object = nullptr;
}

void ListAccessible::Disconnect() {
    // Only the first call does anything: with list_ cleared, every later Child check fails with
    // RPC_E_DISCONNECTED.
    if (!list_) return;
    list_ = nullptr;
    // Drops the references the marshalling stubs hold for other processes; their next
    // call fails instead of keeping this object alive for nothing.
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT ListAccessible::Child(const VARIANT& child, int& row) const {
    // The order of the checks is: a source or window that is gone, then an id that is not VT_I4,
    // then a range check against the current count. With 5 items, ids 0..5 pass, while 6 or -1
    // give E_INVALIDARG.
    if (!list_ || !list_->AccessHwnd()) return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    row = static_cast<int>(child.lVal);
    if (row == CHILDID_SELF) return S_OK;
    return row >= 1 && row <= list_->AccessCount() ? S_OK : E_INVALIDARG;
}

// False once the source is gone, so a disconnected object never reports focus.
bool ListAccessible::ListHasFocus() const { return list_ && GetFocus() == list_->AccessHwnd(); }

//--- IUnknown, IDispatch

STDMETHODIMP ListAccessible::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // All three interfaces are answered with the same IAccessible pointer, since IAccessible
    // derives from IDispatch and IUnknown. The AddRef covers the reference handed out.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) ListAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

STDMETHODIMP_(ULONG) ListAccessible::Release() {
    // The object deletes itself at the last release. The owner's reference from construction keeps
    // it alive until DisconnectListAccessible.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

STDMETHODIMP ListAccessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP ListAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ListAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

STDMETHODIMP ListAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

//--- IAccessible

// The list's parent is its window, as for every client object.
STDMETHODIMP ListAccessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!list_ || !list_->AccessHwnd()) return RPC_E_DISCONNECTED;
    return AccessibleObjectFromWindow(list_->AccessHwnd(), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
}

STDMETHODIMP ListAccessible::get_accChildCount(LONG* count) {
    if (!count) return E_POINTER;
    *count = 0;
    if (!list_ || !list_->AccessHwnd()) return RPC_E_DISCONNECTED;
    *count = list_->AccessCount();
    return S_OK;
}

// The rows are simple elements: the caller asks this object about them by id.
STDMETHODIMP ListAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (!dispatch) return E_POINTER;
    *dispatch = nullptr;
    int row = 0;
    const HRESULT hr = Child(child, row);
    if (FAILED(hr)) return hr;
    // S_FALSE with a null dispatch tells the client that a row has no object of its own. The list
    // is not a child of itself, hence E_INVALIDARG for id 0.
    return row == CHILDID_SELF ? E_INVALIDARG : S_FALSE;
}

STDMETHODIMP ListAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    int row = 0;
    const HRESULT hr = Child(child, row);
    if (FAILED(hr)) return hr;
    if (row == CHILDID_SELF) {
        // The list's own name is its window text, cut to 127 characters by the buffer. An empty
        // title gives S_FALSE through Answer.
        char text[128] = {};
        GetWindowTextA(list_->AccessHwnd(), text, sizeof text);
        return Answer(text, name);
    }
    return Answer(list_->AccessName(row), name);
}

STDMETHODIMP ListAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (!value) return E_POINTER;
    *value = nullptr;
    int row = 0;
    const HRESULT hr = Child(child, row);
    // Neither the list nor its rows has a value: any valid id gets DISP_E_MEMBERNOTFOUND, and an
    // invalid one keeps Child's error.
    return FAILED(hr) ? hr : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP ListAccessible::get_accDescription(VARIANT child, BSTR* description) {
    if (!description) return E_POINTER;
    *description = nullptr;
    int row = 0;
    const HRESULT hr = Child(child, row);
    if (FAILED(hr)) return hr;
    // The list itself has no description. A row's description comes from the source, and an empty
    // one yields S_FALSE.
    if (row == CHILDID_SELF) return S_FALSE;
    return Answer(list_->AccessDescription(row), description);
}

STDMETHODIMP ListAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    // VariantInit leaves VT_EMPTY, so every error return hands back an empty variant.
    VariantInit(role);
    int row = 0;
    const HRESULT hr = Child(child, row);
    if (FAILED(hr)) return hr;
    SetLong(role, row == CHILDID_SELF ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM);
    return S_OK;
}

STDMETHODIMP ListAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    VariantInit(state);
    int row = 0;
    const HRESULT hr = Child(child, row);
    if (FAILED(hr)) return hr;
    // The list's focus is passed to the source, so the source can mark the selected row focused
    // only while the list holds the focus.
    if (row != CHILDID_SELF) {
        SetLong(state, SystemState(list_->AccessState(row, ListHasFocus())));
        return S_OK;
    }
    HWND hwnd = list_->AccessHwnd();
    // The list itself is always focusable. Its visibility and enabled state are read from the
    // window at each call.
    LONG self = STATE_SYSTEM_FOCUSABLE;
    if (ListHasFocus()) self |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowVisible(hwnd)) self |= STATE_SYSTEM_INVISIBLE;
    if (!IsWindowEnabled(hwnd)) self |= STATE_SYSTEM_UNAVAILABLE;
    SetLong(state, self);
    return S_OK;
}

STDMETHODIMP ListAccessible::get_accHelp(VARIANT child, BSTR* help) {
    if (!help) return E_POINTER;
    *help = nullptr;
    int row = 0;
    const HRESULT hr = Child(child, row);
    // There is no help text, help topic or shortcut. Valid ids get S_FALSE, and invalid ones get
    // Child's error.
    return FAILED(hr) ? hr : S_FALSE;
}

STDMETHODIMP ListAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    if (!file || !topic) return E_POINTER;
    *file = nullptr;
    *topic = -1;
    int row = 0;
    const HRESULT hr = Child(child, row);
    return FAILED(hr) ? hr : S_FALSE;
}

STDMETHODIMP ListAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (!shortcut) return E_POINTER;
    *shortcut = nullptr;
    int row = 0;
    const HRESULT hr = Child(child, row);
    return FAILED(hr) ? hr : S_FALSE;
}

// The selected row while the list has the focus (the list itself when it is empty).
STDMETHODIMP ListAccessible::get_accFocus(VARIANT* child) {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!list_ || !list_->AccessHwnd()) return RPC_E_DISCONNECTED;
    if (!ListHasFocus()) return S_FALSE;
    // Item ids are 1-based, so a positive AccessSelected means some row is selected. With no
    // selection, the list itself is reported as focused.
    SetLong(child, list_->AccessSelected() > 0 ? list_->AccessSelected() : CHILDID_SELF);
    return S_OK;
}

STDMETHODIMP ListAccessible::get_accSelection(VARIANT* children) {
    if (!children) return E_POINTER;
    VariantInit(children);
    if (!list_ || !list_->AccessHwnd()) return RPC_E_DISCONNECTED;
    // A single child id is returned, never a collection, because the source reports at most one
    // selected item.
    if (list_->AccessSelected() <= 0) return S_FALSE;
    SetLong(children, list_->AccessSelected());
    return S_OK;
}

STDMETHODIMP ListAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (!action) return E_POINTER;
    *action = nullptr;
    int row = 0;
    const HRESULT hr = Child(child, row);
    return FAILED(hr) ? hr : S_FALSE;
}

// One row at most is selected; taking the selection moves it as a click would.
STDMETHODIMP ListAccessible::accSelect(LONG flags, VARIANT child) {
    int row = 0;
    const HRESULT hr = Child(child, row);
    if (FAILED(hr)) return hr;
    // Add, remove and extend flags are refused before anything happens, so a call that mixes them
    // with TAKEFOCUS does not move the focus either.
    if (flags & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION | SELFLAG_EXTENDSELECTION)) return E_INVALIDARG;
    if (flags & SELFLAG_TAKEFOCUS) SetFocus(list_->AccessHwnd());
    // The focus change may have ended the list (it runs the owner's code).
    if (list_ && row != CHILDID_SELF && (flags & SELFLAG_TAKESELECTION)) list_->AccessSelect(row);
    return S_OK;
}

STDMETHODIMP ListAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    int row = 0;
    const HRESULT hr = Child(child, row);
    if (FAILED(hr)) return hr;
    HWND hwnd = list_->AccessHwnd();
    RECT area{};
    // The client rectangle is read even for a row, so a window that has gone fails here with
    // E_FAIL. A row's rectangle, also in client pixels, then replaces it.
    if (!GetClientRect(hwnd, &area)) return E_FAIL;
    if (row != CHILDID_SELF) {
        area = list_->AccessRect(row);
    }
    POINT corner{area.left, area.top};
    // Only the corner needs converting to screen coordinates. For example, a row at client
    // (0,32)-(200,48) in a list whose client origin sits at screen (100,200) reports left 100, top
    // 232, width 200 and height 16.
    if (!ClientToScreen(hwnd, &corner)) return E_FAIL;
    *left = corner.x;
    *top = corner.y;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
}

STDMETHODIMP ListAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    VariantInit(end);
    int row = 0;
    const HRESULT hr = Child(start, row);
    if (FAILED(hr)) return hr;
    // The spatial and logical directions fold into four ways. The item count and the start row (0
    // for the list itself) go to ListNavigate, and its answer of 0 means there is nowhere to go.
    ListNavigation way;
    switch (direction) {
        case NAVDIR_NEXT:
        case NAVDIR_DOWN: way = ListNavigation::Next; break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP: way = ListNavigation::Previous; break;
        case NAVDIR_FIRSTCHILD: way = ListNavigation::First; break;
        case NAVDIR_LASTCHILD: way = ListNavigation::Last; break;
        // For left, right and any other direction, the list itself reports the member as
        // unsupported, while a row reports that it has no neighbour.
        default: return row == CHILDID_SELF ? DISP_E_MEMBERNOTFOUND : S_FALSE;
    }
    const int to = ListNavigate(list_->AccessCount(), row, way);
    if (to == 0) return S_FALSE;
    SetLong(end, to);
    return S_OK;
}

STDMETHODIMP ListAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!list_ || !list_->AccessHwnd()) return RPC_E_DISCONNECTED;
    POINT at{x, y};
    // The point arrives in screen coordinates. Outside the client area it gives S_FALSE with
    // VT_EMPTY; inside, it gives the item id, or 0 (the list itself) when no item lies under it.
    if (!ScreenToClient(list_->AccessHwnd(), &at)) return E_FAIL;
    RECT client{};
    GetClientRect(list_->AccessHwnd(), &client);
    if (!PtInRect(&client, at)) return S_FALSE;
    SetLong(child, list_->AccessItemAt(at.x, at.y));
    return S_OK;
}

STDMETHODIMP ListAccessible::accDoDefaultAction(VARIANT child) {
    int row = 0;
    const HRESULT hr = Child(child, row);
    // No default action is offered for the list or for its rows.
    return FAILED(hr) ? hr : DISP_E_MEMBERNOTFOUND;
}

// Names and values cannot be set from outside.
STDMETHODIMP ListAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

STDMETHODIMP ListAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
