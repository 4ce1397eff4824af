#pragma once

#include "TDataHora.h"

class TAmbiente;
class TArvore;
class TDBUtils;
class TUtilitarios;

// The rules of the collection opening frame ("Abertura de Movimento"), free of widgets: the
// date shown, the edit mode, which commands are enabled, and the save of a new payment date.
// Messages carry the prefix "FE" and go through the utility object.
class TAberturaMovimento {
public:
    TAberturaMovimento(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente, TUtilitarios& utilitarios);

    // Shows the current payment date; simulation and closing are enabled only with one.
    void Mostrar();
    // Enters or leaves the edit mode (the same command toggles both ways), remembering the date
    // shown when it enters.
    void NovaAbertura();
    // Puts the remembered date back and leaves the edit mode.
    void Cancelar();

    // Validates and saves a typed payment date (NullDate: empty; DataInvalida: not a date).
    // Refusals, in order: FE0063 not a valid date; FE0062 empty; a date absent from the
    // pro-rata collection dates: FE0397 inside the pro-rata window but not a working day,
    // FE0201 (with the edital's window "DD/MM/YYYY à DD/MM/YYYY") outside it, nothing shown
    // for a working day inside it. An accepted date is saved as the opening of the responsible
    // party, becomes the current payment date and ends the edit mode. Answers whether the
    // opening was saved; a database failure shows FE0144 and saves nothing.
    bool Salvar(TDateTime data);
    // After a save, once the screen has left its edit mode: when a bond not yet sent exists,
    // asks whether to add a balance complement ("Deseja Incluir Complemento Saldo?"); "Sim"
    // makes the first such bond the tree's current node. Answers NoComplemento().
    int OferecerComplemento();

    bool Editando() const { return m_Editando; }
    // The date in the date field (NullDate when empty).
    TDateTime DataExibida() const { return m_DataExibida; }
    bool SimulacaoHabilitada() const { return m_SimulacaoHabilitada; }
    bool FechamentoHabilitado() const { return m_FechamentoHabilitado; }
    // After a complement question answered "Sim": the tree node of the bond whose complement
    // frame is to be shown (it is made current); -1 otherwise.
    int NoComplemento() const { return m_NoComplemento; }

private:
    bool DataAceita(TDateTime data);
    void Mensagem(const QString& numero, int tipo, const QString& argumento = QString());

    TDBUtils& m_Banco;
    TArvore& m_Arvore;
    TAmbiente& m_Ambiente;
    TUtilitarios& m_Utilitarios;
    bool m_Editando = false;
    TDateTime m_DataExibida = NullDate;
    TDateTime m_DataAnterior = NullDate;
    bool m_SimulacaoHabilitada = false;
    bool m_FechamentoHabilitado = false;
    int m_NoComplemento = -1;
};
