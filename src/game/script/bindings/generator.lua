-- Read by tolua++ before the package files. See Runtime.h for the types, and Glue.h for their conversions.

_basic["Text"] = "text"
_basic["String"] = "text"
_basic_ctype.text = "std::string_view"
_basic["Function"] = "function"
for _, name in ipairs({"int16_t", "int64_t", "uint8_t", "uint64_t", "EaseType", "ScaleMode", "TweenType"}) do
    _basic[name] = "number"
end

-- The output's heading holds the date. Without one, every build gives the same bytes.
date = function() return "every build" end
os.date = date
