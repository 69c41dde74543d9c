-- Touches every name that scripts can reach. What it has called is left in `called`, for the test to compare with
-- every bound function.

called = {}

local function use(object, name, ...)
    local method = object[name] or error("no " .. name, 2)
    called[method] = true
    return method(object, ...)
end

local function same(a, b) return a == b or type(a) == "userdata" and type(b) == "userdata" and a.equals and use(a, "equals", b) end

-- A row is a method and its arguments; `gives` is its result.
local function check(object, rows)
    for _, row in ipairs(rows) do
        local result = use(object, unpack(row))
        assert(row.gives == nil or same(result, row.gives), row[1] .. " gave " .. tostring(result))
    end
end

local function each(names, visit) for name in names:gmatch("%S+") do visit(name) end end
local function free(fn, ...) called[fn] = true; return fn(...) end

-- Constants

local function numbered(scope, prefix, names, first, step)
    local value = first
    each(names, function(name)
        assert(scope[prefix .. name] == value, name)
        value = step and value * step or value + 1
    end)
end

numbered(IWindow, "WINDOW_STATE_", "TOUCHED VISIBLE ENABLE VIRTUAL", 1, 2)
numbered(IWindow, "NODE_LAYER_", "FLAG_BACK FLAG_FRONT UPDATE_POSITION NO_RESET_POSITION LISTEN_UPDATE ZERO_DT", 1, 2)
numbered(Label, "LABEL_STATE_", "LEFT CENTER RIGHT TOP MIDDLE BOTTOM WORD_WRAP BOLD ITALIC INVALIDATE UNDERLINE", 1, 2)
numbered(Picture, "SCALE_MODE_", "NO_SCALE FIT_X FIT_Y FIT_XY STRETCH", 0)
numbered(TweenUtil, "TWEEN_TYPE_", "LINEAR QUADRATIC CUBIC QUARTIC QUINTIC SINUSOIDAL EXPONENTIAL CIRCULAR ELASTIC BACK BOUNCE", 0)
numbered(TweenUtil, "", "EASE_IN EASE_OUT EASE_INOUT NUM_EASE_TYPE", 0)
numbered(GameDefine, "ICON_ID_", "INVALID LOW1 LOW2 LOW3 LOW4 LOW5 HIGH1 HIGH2 HIGH3 HIGH4 HIGH5 WILD SCATTER BONUS", 0)
numbered(_G, "TEXT_ALIGN_", "LEFT CENTER RIGHT", 0)
numbered(_G, "TEXT_ALIGN_", "TOP MIDDLE BOTTOM", 0)
assert(IWindow.WINDOW_STATE_DEFAULT == 6 and Label.LABEL_STATE_DEFAULT == 17)
assert(Picture.NUM_SCALE_MODE == 5 and TweenUtil.NUM_TWEEN_TYPE == 11)
for name, value in pairs {
    MAX_LINE = 99, UI_MAX_LINE = 9, NUM_ROLLERS = 5, NUM_VISIBLE_ROW = 3, NUM_DISPLAY_ICONS = 3,
    ICON_INDICATOR_WIDTH = 64, ICON_INDICATOR_HEIGHT = 64, MOVIE_CLIP_NUM_FRAME_DEFAULT = 8, MOVIE_CLIP_FPS = 24,
    NUM_ICONS = 13, MAX_BET = 10, NUM_FRAME_ICONS = 12, NUM_AUTOSPIN_SET = 4, NUM_SPECIAL_ICON = 3,
    INVALID_THEME_ID = 0, DEFAULT_THEME_ID = 1,
} do assert(GameDefine[name] == value, name) end

for class, names in pairs {
    [ButtonEvent] = "BUTTON_CLICKED BUTTON_CHECKED BUTTON_TOUCHED",
    [TouchEvent] = "TOUCH_EVENT_BEGIN TOUCH_EVENT_MOVE TOUCH_EVENT_END TOUCH_EVENT_CANCELLED",
    [ActionEvent] = "ACTION_STARTED ACTION_STOPPED ACTION_CALLBACK",
    [HandlerMiniGameEvent] = [[MINI_GAME_STAGE_RESPONSE MINI_GAEME_RESPIN_COUNT_RESPONSE MINI_GAME_RESPIN_SPIN_RESPONSE
        MINI_GAME_FIND_PAIR_RESPONSE]],
    [PanelRollerEvent] = "ROLL_END",
    [SoundConfig] = [[SFX_NULL SFX_SELECT_ROOM BGM_LOBBY BGM_LOADING BGM_ROOM SFX_BINGO SFX_BADBINGO SFX_ROUND_OVER
        SFX_READY SFX_GO SFX_ADD_PROGRESS SFX_COMMON_CLICK SFX_LEVEL_UP SFX_MARK_CARD SFX_USE_PROP SFX_WND_EASE_IN
        SFX_CUT_SCENE]],
} do each(names, function(name) assert(class[name] == name, name) end) end
assert(SoundConfig.SFX_PLACE == "SFX_PLACE%d")

-- Values

local function make(class, ...)
    use(class, "delete") -- Only that it is there.
    return class:new(...) and class:new_local(...) and use(class, "new", ...) and class(...)
end

for class, fields in pairs {
    [Point] = "x y", [Size] = "width height", [Rgb8] = "r g b", [Rgba8] = "r g b a", [Color] = "r g b a",
    [Vertex2] = "x y", [Vertex3] = "x y z", [TexCoord] = "u v", [GridSize] = "x y", [BlendFactors] = "src dst",
    [PointSprite] = "size", [AnimationFrame] = "delay", [GameDefine.OFFSET_INFO] = "lineId offsetLeft offsetRight",
    [GameDefine.LINE_OFFSETS] = "maxLines",
} do
    local value = make(class)
    each(fields, function(field)
        value[field] = 7.0
        assert(value[field] == 7 and not pcall(function() value[field] = {} end), field)
    end)
end
each("Vertex2Rgba8 Vertex2Color Vertex3Rgba8", function(name)
    local vertex = make(_G[name])
    vertex.position.x, vertex.color.g, vertex.texCoord = 1, 1, TexCoord(2, 3)
    assert(vertex.position.x + vertex.color.g + vertex.texCoord.v == 5)
end)
each("Quad2 Quad3 Quad2Rgba8 Quad2Color Quad3Rgba8 TextureQuad", function(name)
    local quad = make(_G[name])
    quad.topLeft, quad.topRight = quad.bottomLeft, quad.bottomRight
end)

local rect = make(Rect, 10, 20, 30, 40)
check(rect, {
    {"getMinX", gives = 10}, {"getMidX", gives = 25}, {"getMaxX", gives = 40}, {"getMinY", gives = 20},
    {"getMidY", gives = 40}, {"getMaxY", gives = 60}, {"containsPoint", Point(9, 30), gives = false},
    {"intersectsRect", Rect(0, 0, 15, 25), gives = true}, {"equals", free(makeRect, 10, 20, 30, 40), gives = true},
})
assert(same(rect.origin, free(makePoint, 10, 20)) and same(rect.size, free(makeSize, 30, 40)))
assert(same(free(toColor, free(makeRgb8, 255, 0, 0)), free(makeColor, 1, 0, 0, 1)) and same(Rgb8(), Rgb8(0, 0, 0)))
assert(same(free(toRgba8, toColor(Rgba8(1, 2, 3, 4))), free(makeRgba8, 1, 2, 3, 4)))

local offsets = GameDefine.LINE_OFFSETS()
local offset = GameDefine.OFFSET_INFO()
offset.showLeftButton, offset.showRightButton = true, false
offsets.vOffsetInfo:push_back(offset)
assert(offsets.vOffsetInfo[0].showLeftButton and not offsets.vOffsetInfo[0].showRightButton)

for class, item in pairs {
    [vector_int_] = -70000, [vector_short_] = -5, [vector_string_] = "text", [vector_Point_] = Point(1, 2),
    [vector_OFFSET_INFO_] = offset,
} do
    local list = make(class)
    check(list, {{"push_back", item}, {"set", 0, item}, {"get", 0}, {"size", gives = 1}})
    list[0] = item
    assert(item == offset or same(list[0], item))
    check(list, {{"clear"}, {"size", gives = 0}})
end

local bytes = make(ByteArray, 4)
local numbers = {{"Char", 100}, {"UChar", 200}, {"Short", -300}, {"Ushort", 60000}, {"Int", -70000}, {"UInt", 4e9},
                 {"Int64", -2 ^ 40}, {"UInt64", 2 ^ 63}}
for _, number in ipairs(numbers) do use(bytes, "write" .. number[1], number[2]) end
check(bytes, {{"writeString", "abc"}, {"getSize", gives = 34}, {"setPosition", 35, gives = false},
              {"getPosition", gives = 34}, {"setPosition", 0, gives = true}})
for _, number in ipairs(numbers) do check(bytes, {{"read" .. number[1], gives = number[2]}}) end
local copy = ByteArray()
check(bytes, {{"readBuffer", copy, 4}, {"readString", 1, gives = "a"}, {"readString", gives = "bc"}})
check(ByteArray(copy), {
    {"getBuffer", gives = "abc\0"}, {"memSet", 65, 2}, {"writeBuffer", copy, 1}, {"writeByteArray", copy, 2},
    {"getBuffer", gives = "aab"}, {"setCapcity", 8}, {"expand", 16, gives = true}, {"getCapacity", gives = 16},
    {"reSize", 2, gives = true},
})

-- Windows

local system, parser = use(UiSystem, "getInstance"), use(UiParser, "getInstance")
check(system, {{"getDesignScreenSize", gives = Size(1280, 720)}, {"getDeviceScreenSize", gives = Size(1280, 720)}})
local screen = use(system, "getCurrentScreen")
local themes = make(PanelBg, screen)
check(themes, {{"initTheme", 1}})
local root = use(themes, "getBackBgTemplate")
screen:addChild(root)
check(parser, {{"attachFromFile", "none.xml", root, gives = false}, {"attachFromXml", [[
    <Panel width="400" height="300">
      <Panel id="Panel" x="10" y="20" width="30" height="40"/> <Panel id="Spare"/> <Panel id="Track"/>
      <Label id="Label"/> <Picture id="Picture"/> <Button id="Button"/> <TabButton id="TabButton"/>
      <ToggleButton id="ToggleButton"/> <EditBox id="EditBox"/> <ProgressBarH id="ProgressBarH"/> <TabBar id="TabBar"/>
      <Panel implement_class="ClipPanel" id="ClipPanel"/> <Picture implement_class="RollIcon" id="RollIcon"/>
      <Panel implement_class="PanelRoller" id="PanelRoller"><Picture id="m_Picture1" width="10" height="10"/></Panel>
      <Panel implement_class="PanelLines" id="PanelLines"><Button id="m_BtnLine1"/></Panel>
      <Panel implement_class="PanelFrontBg" id="PanelFrontBg">
        <Panel id="m_PanelParticleTrack"/> <Picture id="m_PicSpliter1"/> <Picture id="m_PicSpliter2"/>
        <Picture id="m_PicSpliter3"/> <Picture id="m_PicSpliter4"/>
      </Panel>
    </Panel>]], root, gives = true}})

local function widget(class, id) return assert(tolua.cast(use(root, "findChildById", id or class), class), class) end
local panel, spare = widget("Panel"), widget("Panel", "Spare")
assert(tolua.cast(panel, "Label") == nil and tolua.cast(panel, "ByteArray") == nil and tolua.cast(nil, "Label") == nil)

local clip = use(MovieClipParticle, "create", "movie_clips/0_minigame_1.xml", 0)
check(clip, {
    {"getFilePath", gives = "movie_clips/0_minigame_1.xml"}, {"play", "over", false}, {"play", 1, true}, {"gotoFrame", 2},
    {"stop"}, {"bindToWindow", panel}, {"bindToWindow", spare, 2, 1, Point(1, 1)}, {"onEnter"}, {"onEnterTransitionEnd"},
})
assert(use(FlyCoinParticle, "create", Point(0, 0), Point(9, 9), 100, root))

check(panel, {
    {"getScreenPosition", gives = Point(10, 20)}, {"getScreenPositionCenter", gives = Point(25, 40)},
    {"isOnMe", Point(11, 21), gives = true}, {"findWindowUnderPoint", Point(11, 21), gives = panel},
    {"getParent", gives = root}, {"addChild", spare, gives = true}, {"findChild", spare, gives = true},
    {"addChild", widget("Panel", "Track"), 0, gives = true}, {"getChildIndex", spare, gives = 1},
    {"swapChidren", spare, root, gives = false}, {"getNumChildren", gives = 2},
    {"setPosition", 1, 2}, {"setScrollPosition", 1, 2}, {"setSize", 1, 2}, {"setScale", 1, 2},
    {"setVisible", false}, {"isVisible", gives = false}, {"setEnable", false}, {"isEnable", gives = false},
    {"setWindowState", 8, true}, {"checkWindowState", 8, gives = true},
    {"addNode", clip, 2, 5, Point(0, 0), gives = true}, {"setNodeTag", clip, 6, gives = true},
    {"removeAllNodesWithTag", 5}, {"findNode", clip, gives = true}, {"removeNode", clip, gives = true}, {"removeAllNodes"},
    {"setCustomDataPtr", rect}, {"getCustomDataPtr"},
})

-- Each setter must change what its getter gives, to the value itself or, for a name, to what that names.
local function properties(object, values)
    for name, value in pairs(values) do
        local getter = object["get" .. name] and "get" .. name or "get" .. name:gsub("UnChecked", "Unchecked")
        local before = use(object, getter)
        use(object, "set" .. name, value)
        local after = use(object, getter)
        assert(same(after, value) or type(value) == "string" and after ~= before, name)
    end
end

local function styled(names, values)
    each(names, function(name) values[name] = name:find("Color") and "cs_gold" or "ngs_card" end)
    return values
end

properties(panel, styled("BgStyle", {
    Id = "new", Position = Point(3, 4), ScrollPosition = Point(3, 4), Size = Size(3, 4), Scale = Point(3, 4),
    Rotation = 0.5, AchorPoint = Point(0, 1), TintColor = Color(1, 0, 0, 1), Alpha = 0.25, CustomData = -3,
}))
properties(widget("Label"), styled("ColorStyle", {Text = "word", FontSize = 30}))
check(widget("Label"), {
    {"setInt", -7.9}, {"getText", gives = "-7"}, {"setInt64", 2 ^ 40}, {"getText", gives = "1099511627776"},
    {"setLabelState", 128, true}, {"checkLabelState", 128, gives = true}, {"getLabelState"},
})
properties(widget("Picture"), {PieceInfo = "white", ScaleMode = 4})
check(widget("RollIcon"), {{"setPieceInfo", widget("Picture"):getPieceInfo(), gives = true}, {"setIcon", 1001, 0},
                           {"playSweepAnimation", false}})
check(widget("Button"), {{"setButtonState", 4, true}, {"checkButtonState", 4, gives = true}})
local tabStyles = " CheckedMask UncheckMask CheckTextColorStyle UnCheckTextColorStyle"
properties(widget("TabButton"), styled("CheckedStyle UnCheckStyle" .. tabStyles, {GroupId = 3, CheckState = true}))
properties(widget("ToggleButton"), styled("CheckedStyle UnCheckedStyle CheckedMaskStyle", {}))
properties(widget("ToggleButton"), {CheckedStyle = root:getBgStyle(), UnCheckedStyle = root:getBgStyle(),
                                    CheckedMaskStyle = root:getBgStyle()})
properties(widget("EditBox"), {Text = "typed", Tips = "tip"})
check(widget("EditBox"), {{"setEditBoxState", 1, true}, {"checkEditBoxState", 1, gives = true}})
properties(widget("ProgressBarH"), styled("InnerStyle OuterStyle", {}))
check(widget("ProgressBarH"), {{"setProgress", 1, 4}, {"getProgressPercent", gives = 0.25}})
use(widget("TabBar"), "setPageCount", 3)
properties(widget("TabBar"), styled([[LeftCheckedStyle LeftUnCheckStyle MidCheckedStyle MidUnCheckStyle RightCheckedStyle
    RightUnCheckStyle]] .. tabStyles, {FontSize = 20, FontBold = true, SelectedIndex = 2}))
check(widget("ClipPanel"), {{"setClipRect", true, rect}})
check(widget("PanelLines"), {{"reset", 1001, 3, true}, {"getNumChildren", gives = 3}})
check(widget("PanelFrontBg"), {{"replaceParticleTrack", spare, gives = true}, {"getParticleTrack", gives = spare}})
check(widget("PanelRoller"), {
    {"initIcons", 1001, 5}, {"initIcons", 1001, 5, vector_int_(), vector_int_()}, {"startRolling", gives = true},
    {"isRolling", gives = true}, {"setSpeedFactor", 2, gives = true}, {"stopRolling", 1, 2, 3, 0.5, gives = true},
    {"reset"}, {"getIconScreenPosition", 1}, {"getIconScreenCenterPosition", 9}, {"runWildIconAnimation", 0},
    {"removeWildAction"}, {"showIcon", -1, false},
})

local label = widget("Label")
check(CoordinateUtil, {
    {"uiPosition2ScenePosition", Point(1, 20), gives = Point(1, 700)},
    {"scenePosition2UiPosition", Point(1, 20), gives = Point(1, 700)}, {"centerWindow", label},
    {"adjustPosition", Point(1, 2), 1, 1}, {"adjustPosition", label, 1, 1},
    {"setScreenPosition", label, Point(5, 5), gives = true}, {"shiftLayer", label, panel},
    {"replaceWindow", label, widget("Button"), false, true, true, gives = true},
})
assert(label:getParent() == nil and not free(luautil.bringToTop, label) and luautil.bringToTop(panel))
assert(use(UiAnimationUtil, "popupWindow", panel, 0, 0, 0.1, false, 1.1, 0.9, 0.1))

-- Events

local toggle, heard = widget("ToggleButton"), 0
local function onChecked(argument)
    local event = free(luautil.toIEvent, argument)
    check(tolua.cast(event, "ButtonEvent"), {{"getId", gives = "BUTTON_CHECKED"}, {"getEventDispatcher", gives = toggle}})
    heard = heard + 1
end
check(toggle, {
    {"registerEvent", "BUTTON_CHECKED", onChecked, gives = "BUTTON_CHECKED"}, {"setChecked", true, true},
    {"findRegisterEvent", "BUTTON_CHECKED", onChecked, gives = true}, {"unregisterEvent", "BUTTON_CHECKED", onChecked},
    {"findRegisterEvent", "BUTTON_CHECKED", onChecked, gives = false}, {"setChecked", false, true},
    {"isChecked", gives = false}, {"clearAllEvents"},
})
assert(heard == 1)

-- The game

local session = use(HandlerMiniGame, "getInstance")
each([[getBet getTotalRate getRemainSpin getAddedRate getFindPairResult getRemainSec getPercent getPairValue getIndex
    getCurrThemeId getMaxLines]], function(name) check(session, {{name, gives = 0}}) end)
each("isGameOver obtainWild requestLeaveMiniGame requestMiniGameStage requestMiniGameRespinSpin",
     function(name) check(session, {{name, gives = false}}) end)
check(session, {
    {"getStage", gives = 1}, {"getWildPos", gives = -1}, {"getRateInfo", 1e300, gives = 0}, {"getIconId", 0 / 0, -1, gives = 0},
    {"getRespinResult", 0, gives = 0}, {"hasWildIconAtPos", 0, 0, gives = false}, {"requestEnterMiniGame", gives = true},
    {"requestMiniGameFindPair", 1, gives = true},
})
assert(use(session, "getWinLineIndex"):size() == 0 and use(session, "getResultByteArray"):setPosition(0))
check(use(MiniGameMgr, "getInstance"), {{"getPanelMiniGame"}, {"getMiniGameRootDir", gives = ""}})
check(use(HandlerTheme, "getInstance"), {{"getMaxLines", gives = 0}, {"getCurrThemeId", gives = 0}})
check(use(HandlerRole, "getInstance"), {
    {"setAddCoinsForDisplay", 2 ^ 33}, {"decAddCoinsForDisplay", 8}, {"getCoins", gives = 2 ^ 33},
    {"getCoinsForDisplay", gives = 8}, {"getAddCoinsForDisplay", gives = 2 ^ 33 - 8}, {"notifyCoinsUpdate"},
})
check(use(SoundMgr, "getInstance"), {
    {"playSpecialBgm", "BGM_LOBBY"}, {"playBgmByFile", "none.ogg", true}, {"playDefaultBgm"}, {"restoreBgm"},
    {"playSfx", "SFX_GO"}, {"playSfx", "SFX_GO", true}, {"playSfxByFile", "none.ogg", false}, {"stopSfx", 1},
    {"stopSfx", "SFX_GO"}, {"stopAllSfx"},
})
assert(select(3, use(use(MsgBoxBonusGameStart, "getInstance"), "setupUi", "a", "b", "")) == "")
check(use(MsgBoxBonusGameAward, "getInstance"), {{"setupUi", 2, 3}, {"show", print}, {"close"}})
assert(free(_T, "odd") == "odd" and free(locateGetTranslation, "odd") == "odd")

-- Actions

local path, lerped, target = vector_Point_(), nil, widget("Picture")
path:push_back(Point(0, 0))
path:push_back(Point(4, 6))
local all = make(ActionCombine, 0)
for class, arguments in pairs {
    [ActionAlphaTo] = {target, 1, 0.5, 0, 0}, [ActionBeizer] = {target, path, 0}, [ActionDelay] = {0, 0},
    [ActionMoveBy] = {panel, Point(), 0, 0}, [ActionMoveTo] = {panel, Point(), Point(), 0, 0},
    [ActionRotateBy] = {panel, 1, 0, 0}, [ActionRotateTo] = {target, 0, 2, 0, 0},
    [ActionScaleBy] = {panel, Point(), 0, 0}, [ActionScaleTo] = {target, Point(), Point(2, 3), 0, 0},
    [ActionTintTo] = {panel, Color(), Color(), 0, 0}, [ActionLoop] = {ActionDelay(0), 1, 0, false},
    [ActionLerp] = {function(value) lerped = value end, 0, 8, 0, 0},
} do use(all, "addAction", make(class, unpack(arguments)), true) end

local steps, manager = make(ActionSequeue, 42), use(ActionMgr, "getInstance")
check(steps, {{"addAction", all, true}, {"addAction", make(ActionCallback, function() lerped = lerped + 1 end, 0), true}})
properties(steps, {TweenType = 3, EaseType = 2})
check(steps, {{"setupTweenAndEase", 0, 0}, {"getId", gives = 42}, {"getTargetWindow"}, {"isRunning", gives = false}})
check(manager, {{"removeAction", steps, gives = false}, {"removeActionById", 42, gives = false},
                {"runAction", steps, true, gives = true}})
steps:registerEvent(ActionEvent.ACTION_STOPPED, function(argument)
    assert(tolua.cast(luautil.toIEvent(argument), "ActionEvent").actId == 42 and lerped == 9)
    assert(same(target:getPosition(), Point(4, 6)) and same(target:getScale(), Point(2, 3)))
    assert(target:getAlpha() == 0.5 and target:getRotation() == 2)
    called[luautil.log] = true
    luautil.log("the sweep has ended")
end)

-- Nil, in place of each object in turn, is refused or ignored.

for _, call in ipairs {
    {panel, "addChild", spare, 0}, {panel, "swapChidren", spare, spare}, {panel, "getChildIndex", spare},
    {panel, "findChild", spare}, {panel, "addNode", clip, 2}, {panel, "setNodeTag", clip, 1}, {panel, "removeNode", clip},
    {panel, "findNode", clip}, {target, "setPieceInfo", target}, {toggle, "setCheckedStyle", target},
    {parser, "attachFromXml", "<Panel/>", spare}, {CoordinateUtil, "centerWindow", spare},
    {CoordinateUtil, "setScreenPosition", spare, Point()}, {CoordinateUtil, "shiftLayer", spare, panel},
    {CoordinateUtil, "replaceWindow", spare, label, true, true, true}, {widget("PanelFrontBg"), "replaceParticleTrack", spare},
    {clip, "bindToWindow", spare}, {FlyCoinParticle, "create", Point(), Point(), 1, root}, {manager, "runAction", all, true},
    {manager, "removeAction", all}, {all, "addAction", all, true}, {ActionLoop, "new", all, 1},
} do
    for position = 3, #call do
        local arguments = {unpack(call)}
        arguments[position] = nil
        if type(call[position]) == "userdata" then pcall(call[1][call[2]], call[1], unpack(arguments, 3, #call)) end
    end
end
