.pragma library

// Rows, catalogue entries and agent replies come from outside: a key may be
// missing or null. Every document reads such values through these two.

function present(value) {
    return value !== undefined && value !== null
}

function textOf(value) {
    return present(value) ? String(value) : ""
}
