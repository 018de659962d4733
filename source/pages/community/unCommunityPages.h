// The pages of users, sections, volumes and forums, and of the site itself.
// Each is defined by the source named after it: AboutPage in unPAbout.cpp.
#pragma once

#include "modules/web/producers/unProducerClassObject.h"

namespace velmarion {

extern const TProducerClassObject AboutPage;
extern const TProducerClassObject DirectivePage;
extern const TProducerClassObject DistroPage;
extern const TProducerClassObject ErrorPage;
extern const TProducerClassObject ForumPage;
extern const TProducerClassObject ForumListPage;
extern const TProducerClassObject GuidePage;
extern const TProducerClassObject HelpPage;
extern const TProducerClassObject ImagePage;
extern const TProducerClassObject IndexPage;
extern const TProducerClassObject NumberContentPage;
extern const TProducerClassObject ScriptPage;
extern const TProducerClassObject SectionPage;
extern const TProducerClassObject SectionCreatePage;
extern const TProducerClassObject SectionDeletePage;
extern const TProducerClassObject SectionDiscussPage;
extern const TProducerClassObject SectionListPage;
extern const TProducerClassObject SectionPropsPage;
extern const TProducerClassObject SignInPage;
extern const TProducerClassObject SignOutPage;
extern const TProducerClassObject SignUpPage;
extern const TProducerClassObject StylePage;
extern const TProducerClassObject TopicPage;
extern const TProducerClassObject TopicCreatePage;
extern const TProducerClassObject TopicDeletePage;
extern const TProducerClassObject TopicPropsPage;
extern const TProducerClassObject TopicStuffCreatePage;
extern const TProducerClassObject TopicStuffDelete1Page;
extern const TProducerClassObject UserPage;
extern const TProducerClassObject UserAcceptListPage;
extern const TProducerClassObject UserAttemptListPage;
extern const TProducerClassObject UserCreatePage;
extern const TProducerClassObject UserDeletePage;
extern const TProducerClassObject UserListPage;
extern const TProducerClassObject UserListCsvUploadPage;
extern const TProducerClassObject UserProps1Page;
extern const TProducerClassObject UserProps2Page;
extern const TProducerClassObject UserProps3Page;
extern const TProducerClassObject UserProps4Page;
extern const TProducerClassObject VolumePage;
extern const TProducerClassObject VolumeCreatePage;
extern const TProducerClassObject VolumeDeletePage;
extern const TProducerClassObject VolumeDiscussPage;
extern const TProducerClassObject VolumeListPage;
extern const TProducerClassObject VolumePropsPage;

}  // namespace velmarion
