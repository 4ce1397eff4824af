#pragma once

#include "TDataHora.h"
#include "TEstabelecimento.h"

class TArvore;

// The installation's one responsible party: the row of SFGTBG02_EMPRESA in state "R"
// (responsible only) or "A" (also a registered company), with contact name and e-mail; it
// writes its key and the payment date into the collection opening (SFGTBG01).
class TResponsavel : public TEstabelecimento {
public:
    // Works on the given access object and navigation tree, or on the process-wide ones.
    explicit TResponsavel(TDBUtils* banco = nullptr, TArvore* arvore = nullptr);
    ~TResponsavel() override;

    // The payment date of the collection (NullDate when none).
    TDateTime DataPagamento() const { return m_DataPagamento; }
    void DefinirDataPagamento(TDateTime valor) { m_DataPagamento = valor; }

    // The row in state "R" or "A"; loads it. False with 0144 on a database failure.
    bool ConsultarResponsavel();
    // The contact name: every step runs and the last failure's number stays (0097 for the
    // general name rule or a character other than letters and blanks, 0177 for a letter or
    // blank three times in a row or two blanks in a row). The trimmed name is stored back.
    bool ValidarContato();
    // Inserts the responsible row in state "R" (SIMPLES, CNAE and FPAS NULL). There is never
    // a second responsible party: when a row in state "R" or "A" exists nothing is inserted
    // and the answer is false with 0490. A database failure sets 0144 and is passed on.
    bool Incluir();
    // Saves the responsible party whose key may have changed, from the previous key and state
    // of the tree's responsible record: moving to an unregistered key inserts a new "R" row
    // (the previous row is deleted when "R", or turns "E"); moving to a registered company
    // turns it "A"; the opening row takes the new key. All or nothing; false on any failure.
    // On success the tree's record takes the new key and state.
    bool AlterarResponsavel();
    // Inserts the opening row or updates the existing one with the payment date and the
    // responsible key; 0144 and false on a failure.
    bool GravarAbertura();

protected:
    void Limpar() override;
    // The establishment columns, then NO_CONTATO and CO_ENDERECO_VIRTUAL_CONTATO.
    void CarregarRegistro() override;

private:
    TArvore& Arvore() const;
    void GravarChaveAbertura();

    TArvore* m_Arvore;
    TDateTime m_DataPagamento = NullDate;
};
