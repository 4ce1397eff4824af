#pragma once

#include "TNegocio.h"

#include <QString>

// The key and row state of the installation's responsible party as the navigation tree
// knows it (type 0 and an empty state when there is none).
struct TResponsavelArvore {
    int tipo = 0;
    qint64 inscricao = 0;
    QString estado;
};

// The navigation tree controller: the in-memory picture of the register (responsible party
// at the root, its companies, their workers' bonds, the registration changes waiting for a
// decision), built from the database and consulted and changed by the other parts. The
// desktop's tree widget only mirrors its records.
class TArvore : public TNegocio {
public:
    explicit TArvore(TDBUtils* banco = nullptr);
    ~TArvore() override;
    // The process-wide tree controller.
    static TArvore& Instancia();

    // The responsible party's record: read by the responsible party's save to know the
    // previous key and state, and updated by the screens after a save.
    const TResponsavelArvore& Responsavel() const { return m_Responsavel; }
    void DefinirResponsavel(const TResponsavelArvore& responsavel) { m_Responsavel = responsavel; }
    void DefinirEstadoResponsavel(const QString& estado) { m_Responsavel.estado = estado; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;

private:
    TResponsavelArvore m_Responsavel;
};
