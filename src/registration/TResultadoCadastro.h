#pragma once

// How a save or a delete of an entry screen ended.
enum class TResultadoCadastro {
    Gravado,   // written; the success message was shown
    Recusado,  // a check or the database refused it; the message was shown, nothing written
    Cancelado, // the user answered "No" to the confirmation
};
