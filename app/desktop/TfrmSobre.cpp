/*
 * Builds a fixed-size about dialog: an icon, the system's name and purpose, and two labels filled
 * from TConsultasSistema over the process-wide database. If the queries throw, both texts stay
 * empty: the version label then shows just its prefix and the validity label the "not loaded"
 * text. TextoVersao and TextoVigencia return those labels' full texts, prefixes included.
 */
#include "TfrmSobre.h"

#include "TConsultasSistema.h"
#include "TIbxUtils.h"
#include "TIconesArvore.h"
#include "TImagemArvore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSobre::TfrmSobre(QWidget* parent)
    : QDialog(parent), m_Versao(new QLabel(this)), m_Vigencia(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(QStringLiteral("Sobre"));
    // Clears the context-help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QString versao;
    QString vigencia;
    try {
        TConsultasSistema consultas(TIbxUtils::Instancia());
        // simplified() folds line breaks and repeated spaces into single spaces so the version
        // fits on one line.
        versao = consultas.TextoVersao(true).simplified();
        vigencia = consultas.TextoJanelaProrata(true);
    } catch (const std::exception&) {
        // Without the database the window still names the system.
    }

    auto* figura = new QLabel(this);
    figura->setPixmap(TIconesArvore::Icone(TImagemArvore::Raiz).pixmap(48, 48));
    auto* nome = new QLabel(QStringLiteral("ZORV Eletrônica"), this);
    nome->setObjectName(QStringLiteral("lblNome"));
    QFont fonte = nome->font();
    fonte.setBold(true);
    // Name drawn 1.5 times the default size, e.g. 9 pt becomes 13.5 pt.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.5);
    nome->setFont(fonte);
    auto* finalidade = new QLabel(QStringLiteral("Guia de Recolhimento Rescisório do FGTS"), this);
    m_Versao->setObjectName(QStringLiteral("lblVersao"));
    m_Versao->setText(QStringLiteral("Versão ") + versao);
    m_Vigencia->setObjectName(QStringLiteral("lblVigencia"));
    // Empty index tables have no validity: the window says so instead of a blank.
    if (vigencia.trimmed().isEmpty())
        vigencia = QStringLiteral("tabelas de índices não carregadas");
    m_Vigencia->setText(QStringLiteral("Tabela de Índices do FGTS - Vigência: ") + vigencia);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* textos = new QVBoxLayout;
    textos->addWidget(nome);
    textos->addWidget(finalidade);
    textos->addSpacing(8);
    textos->addWidget(m_Versao);
    textos->addWidget(m_Vigencia);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(figura, 0, Qt::AlignTop);
    corpo->addSpacing(12);
    corpo->addLayout(textos, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TfrmSobre::TextoVersao() const {
    return m_Versao->text();
}

QString TfrmSobre::TextoVigencia() const {
    return m_Vigencia->text();
}
